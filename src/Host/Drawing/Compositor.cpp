/*
 * Draws a list of strokes back to front into a block of memory. Draw first turns each stroke into
 * a layer, which settles the cheapest way to draw it and loads its pixels. DrawBand then walks all
 * layers, clipped to one horizontal band. A light frame is a single band on the calling thread,
 * while a heavy one is shared out to workers, which only read the layers and write to rows of
 * their own.
 */
#include "Host/Drawing/Compositor.h"

#include <algorithm>
#include <cmath>

#include "Host/Drawing/PixelPack.h"
#include "Host/Drawing/Sampler.h"

namespace {

constexpr int kBands = 24;
/// With less to filter than this, waking other threads is not worth it.
constexpr int kHeavyPixels = 300'000;

/// A premultiplied tint as weights.
class Tint {
public:
    explicit Tint(const Color& color)
        : _weights{Pair(color.b, color.r), Pair(color.g, color.a)}, _isWhite(color == kWhite) {}

    bool IsWhite() const { return _isWhite; }
    Channels Apply(PixelPack pack) const {
        const Channels channels = Split(pack);
        return {Scale(channels.blueRed, _weights.blueRed), Scale(channels.greenAlpha, _weights.greenAlpha)};
    }

private:
    static Pixel Weight(float share) { return static_cast<Pixel>(std::lround(share * kFullWeight)); }
    // Two weights share 32 bits, the first in the lower half and the second in the upper, matching
    // the order in which Split pairs the channels.
    static Lanes Pair(float low, float high) { return Lanes(PixelPack{} + (Weight(low) | Weight(high) << 16)); }

    Channels _weights;
    bool _isWhite;
};

[[gnu::flatten]] void BlendRow(const Pixel* from, Pixel* to, int length, const Tint tint) {
    ForEachPack(length, [=](int index, int count) {
        const PixelPack top = LoadPack(from + index, count);
        // A premultiplied pixel that is wholly clear adds nothing, so the target stays as it is.
        // This leaves only the current pack, not the row.
        if (AllClear(top)) return;
        // An opaque pack under a white tint replaces what is below, which saves the blending.
        const bool hidesAll = tint.IsWhite() && AllOpaque(top);
        StorePack(to + index, count, hidesAll ? top : Over(tint.Apply(top), LoadPack(to + index, count)));
    });
}

[[gnu::flatten]] void Fill(const PixelBox& box, const Color& color, PixelView target) {
    // Tinting opaque white gives the tint's own colour as a pixel, worked out once for the whole
    // box.
    const Channels top = Tint(color).Apply(PixelPack{} + kOpaqueWhite);
    for (int y = box.min.y; y < box.max.y; ++y) {
        ForEachPack(box.Extent().x, [top, opaque = color.a == 1, to = target.At(box.min.x, y)](int index, int count) {
            StorePack(to + index, count, opaque ? Join(top) : Over(top, LoadPack(to + index, count)));
        });
    }
}

/// Calls `draw(from, to, length)` for each row of a bitmap that is as large as the placement's bounds.
void ForEachRow(const Bitmap& bitmap, const Placement& placement, PixelView target, auto draw) {
    const PixelBox& box = placement.visible;
    const Size origin = placement.bounds.min;
    for (int y = box.min.y; y < box.max.y; ++y) {
        // The bitmap's first pixel belongs at the corner of the bounds, not of the visible part.
        // With bounds from x = -10 and a visible part from x = 0, reading starts at column 10.
        draw(bitmap.At(box.min.x - origin.x, y - origin.y), target.At(box.min.x, y), box.Extent().x);
    }
}

void Copy(const Bitmap& bitmap, const Placement& placement, PixelView target) {
    ForEachRow(bitmap, placement, target,
               [](const Pixel* from, Pixel* to, int length) { std::copy_n(from, length, to); });
}

void BlendUnscaled(const Bitmap& bitmap, const Placement& placement, PixelView target) {
    const Tint tint(placement.tint);
    ForEachRow(bitmap, placement, target,
               [&](const Pixel* from, Pixel* to, int length) { BlendRow(from, to, length, tint); });
}

void BlendSampled(const Bitmap& bitmap, const Placement& placement, PixelView target, Pixel* scratch) {
    const Sampler sampler(bitmap, placement.shape);
    const Tint tint(placement.tint);
    const Size origin = placement.bounds.min;
    // The sampler counts from the corner of the bounds, so the origin is taken off here and added
    // again when writing to the target.
    const PixelBox box = placement.visible - origin;
    for (int y = box.min.y; y < box.max.y; ++y) {
        const Span span = sampler.Covered(y, {box.min.x, box.max.x});
        // A slanted shape may miss a row of its box altogether.
        if (span.Length() <= 0) continue;
        sampler.Sample(y, span, scratch);
        BlendRow(scratch, target.At(origin.x + span.begin, origin.y + y), span.Length(), tint);
    }
}

}  // namespace

void Compositor::Draw(std::span<const Stroke> strokes, PixelView target) {
    _target = target;
    // Each band samples into its own row, so threads never share one. The bitmap is replaced only
    // when the target is wider than any before it.
    if (_scratch.GetSize().x < target.size.x) _scratch = Bitmap({target.size.x, kBands});
    _layers.clear();
    // This must be finished before any worker starts, because it can load levels and make stamps,
    // which changes the textures. The layers point into the strokes, so those must outlive the
    // drawing.
    for (const Stroke& stroke : strokes) _layers.push_back(Prepare(stroke));
    if (!IsHeavy()) return DrawBand(0, 1);
    if (!_workers) _workers.emplace();
    _workers->Run(kBands, [this](int band) { DrawBand(band, kBands); });
}

Compositor::Layer Compositor::Prepare(const Stroke& stroke) const {
    const auto& [texture, placement] = stroke;
    const Shape& shape = placement.shape;
    // A slanted plain colour is drawn by sampling the single white pixel, since Fill can only do
    // upright boxes.
    if (!texture) return {shape.IsSlanted() ? Method::Sample : Method::Fill, &_white, &placement};
    const bool asItIs = shape == Shape::Filling(texture->GetSize());
    const Bitmap* ready = asItIs ? &texture->LevelFor(shape).bitmap : texture->StampFor(placement);
    // Copy and Blend index the bitmap by the bounds, so one of another size would be read in the
    // wrong places. Such a stroke is sampled, as is one whose stamp is not ready.
    if (!ready || ready->GetSize() != placement.bounds.Extent()) {
        return {Method::Sample, &texture->LevelFor(shape).bitmap, &placement};
    }
    const bool hides = placement.tint == kWhite && !shape.IsSlanted() && texture->IsOpaque(shape);
    return {hides ? Method::Copy : Method::Blend, ready, &placement};
}

bool Compositor::IsHeavy() const {
    std::int64_t sampled = 0;
    for (const Layer& layer : _layers) {
        const Size size = layer.placement->visible.Extent();
        // Only sampling counts as heavy. One sampled stroke of 600 by 500 visible pixels just
        // reaches the limit, while a full screen of copies counts as nothing.
        if (layer.method == Method::Sample) sampled += std::int64_t{size.x} * size.y;
    }
    return sampled >= kHeavyPixels;
}

void Compositor::DrawBand(int band, int bandCount) {
    const Size size = _target.size;
    // Multiplying before dividing makes each band end where the next begins, with no row lost. For
    // 100 rows in 24 bands, the first takes rows 0 to 3 and the last rows 95 to 99.
    const PixelBox area{{0, size.y * band / bandCount}, {size.x, size.y * (band + 1) / bandCount}};
    for (const auto& [method, bitmap, whole] : _layers) {
        Placement part = *whole;
        // Only the visible part of the copy is narrowed. The bounds stay whole, so every band
        // finds the right source pixels, and the shared placement is left untouched.
        part.visible = part.visible.Intersection(area);
        if (part.visible.IsEmpty()) continue;
        switch (method) {
            case Method::Fill: Fill(part.visible, part.tint, _target); break;
            case Method::Copy: Copy(*bitmap, part, _target); break;
            case Method::Blend: BlendUnscaled(*bitmap, part, _target); break;
            case Method::Sample: BlendSampled(*bitmap, part, _target, _scratch.View().At(0, band)); break;
        }
    }
}
