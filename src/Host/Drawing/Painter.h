#pragma once

#include <span>

#include "Host/Drawing/HostTexture.h"
#include "Host/Drawing/Placement.h"

/// A quad that shows.
struct Stroke {
    const HostTexture* texture;  ///< Null for a plain fill.
    Placement placement;
};

/// Puts frames on a screen.
class Painter {
public:
    virtual ~Painter() = default;

    virtual Size ScreenSize() const = 0;
    /// Draws the strokes in order and shows the result. The first of them covers the whole screen.
    virtual void Present(std::span<const Stroke> strokes) = 0;
    /// Ignored by a painter that cannot wait for the screen.
    virtual void SetVerticalSync(bool /*enabled*/) {}
};
