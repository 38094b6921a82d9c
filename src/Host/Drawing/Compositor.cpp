#include "Host/Drawing/Compositor.h"

#include <algorithm>
#include <cmath>

#include "Host/Drawing/PixelPack.h"
#include "Host/Drawing/Sampler.h"

namespace {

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
    static Lanes Pair(float low, float high) { return Lanes(PixelPack{} + (Weight(low) | Weight(high) << 16)); }

    Channels _weights;
    bool _isWhite;
};

void BlendRow(const Pixel* from, Pixel* to, int length, const Tint tint) {
    ForEachPack(length, [=](int index, int count) {
        const PixelPack top = LoadPack(from + index, count);
        if (AllClear(top)) return;
        const bool hidesAll = tint.IsWhite() && AllOpaque(top);
        StorePack(to + index, count, hidesAll ? top : Over(tint.Apply(top), LoadPack(to + index, count)));
    });
}

void Fill(const PixelBox& box, const Color& color, PixelView target) {
    const Channels top = Tint(color).Apply(PixelPack{} + kOpaqueWhite);
    for (int y = box.min.y; y < box.max.y; ++y) {
        ForEachPack(box.Extent().x, [top, opaque = color.a == 1, to = target.At(box.min.x, y)](int index, int count) {
            StorePack(to + index, count, opaque ? Join(top) : Over(top, LoadPack(to + index, count)));
        });
    }
}

/// Draws a bitmap that is as large as the placement's bounds.
void DrawUnscaled(const Bitmap& bitmap, bool opaque, const Placement& placement, PixelView target) {
    const Tint tint(placement.tint);
    const PixelBox& box = placement.visible;
    for (int y = box.min.y; y < box.max.y; ++y) {
        const Pixel* from = bitmap.At(box.min.x - placement.bounds.min.x, y - placement.bounds.min.y);
        if (opaque && tint.IsWhite()) {
            std::copy_n(from, box.Extent().x, target.At(box.min.x, y));
        } else {
            BlendRow(from, target.At(box.min.x, y), box.Extent().x, tint);
        }
    }
}

}  // namespace

void Compositor::Draw(std::span<const Stroke> strokes, PixelView target) {
    _row.resize(target.size.x);
    for (const auto& [texture, placement] : strokes) {
        if (texture) {
            DrawPicture(*texture, placement, target);
        } else if (placement.shape.IsSlanted()) {
            DrawSampled(_white, placement, target);
        } else {
            Fill(placement.visible, placement.tint, target);
        }
    }
}

void Compositor::DrawPicture(const HostTexture& texture, const Placement& placement, PixelView target) {
    const Shape& shape = placement.shape;
    const bool asItIs = shape == Shape::Filling(texture.GetSize());
    if (const Bitmap* ready = asItIs ? &texture.LevelFor(shape).bitmap : texture.StampFor(placement);
        ready && ready->GetSize() == placement.bounds.Extent()) {
        DrawUnscaled(*ready, !shape.IsSlanted() && texture.IsOpaque(shape), placement, target);
    } else {
        DrawSampled(texture.LevelFor(shape).bitmap, placement, target);
    }
}

void Compositor::DrawSampled(const Bitmap& bitmap, const Placement& placement, PixelView target) {
    const Sampler sampler(bitmap, placement.shape);
    const Tint tint(placement.tint);
    const Size origin = placement.bounds.min;
    const PixelBox box = placement.visible - origin;
    for (int y = box.min.y; y < box.max.y; ++y) {
        const Span span = sampler.Covered(y, {box.min.x, box.max.x});
        if (span.Length() <= 0) continue;
        sampler.Sample(y, span, _row.data());
        BlendRow(_row.data(), target.At(origin.x + span.begin, origin.y + y), span.Length(), tint);
    }
}
