#pragma once

#include <span>
#include <vector>

#include "Host/Drawing/Painter.h"

/// Draws strokes into memory, for machines without a GPU. SDL's software renderer neither filters nor tints at a speed
/// that a screen full of smoke allows.
class Compositor {
public:
    void Draw(std::span<const Stroke> strokes, PixelView target);

private:
    void DrawPicture(const HostTexture& texture, const Placement& placement, PixelView target);
    void DrawSampled(const Bitmap& bitmap, const Placement& placement, PixelView target);

    Bitmap _white{{1, 1}, kOpaqueWhite};
    std::vector<Pixel> _row;
};
