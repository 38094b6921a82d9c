#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Host/Drawing/Painter.h"
#include "Host/Drawing/WorkerPool.h"

/// Draws strokes into memory, for machines without a GPU. It stands in for SDL's software renderer, which cannot blend
/// premultiplied pictures. A heavy frame is drawn in bands, on several threads.
class Compositor {
public:
    void Draw(std::span<const Stroke> strokes, PixelView target);

private:
    enum class Method { Fill, Copy, Blend, Sample };

    /// A stroke with its pixels at hand, which any thread may draw.
    struct Layer {
        Method method;
        const Bitmap* bitmap;
        const Placement* placement;
    };

    Layer Prepare(const Stroke& stroke) const;
    bool IsHeavy() const;
    void DrawBand(int band, int bandCount);

    Bitmap _white{{1, 1}, kOpaqueWhite};
    std::vector<Layer> _layers;
    PixelView _target{};
    /// A row for each band to sample into.
    Bitmap _scratch;
    std::optional<WorkerPool> _workers;
};
