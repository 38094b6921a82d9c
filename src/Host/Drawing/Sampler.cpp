/*
 * Draws a bitmap scaled and turned into a shape, by mapping each target pixel back to a position
 * in the bitmap. The constructor prepares that mapping, Covered finds which pixels of a row lie
 * inside the shape, and Sample fills them four at a time. Sample does not test coverage itself, so
 * it needs a span from Covered. The bitmap is held by reference and must outlive the sampler.
 */
#include "Host/Drawing/Sampler.h"

#include <algorithm>
#include <cmath>

#include "Host/Drawing/PixelPack.h"

namespace {

using FloatPack = float __attribute__((vector_size(16)));

constexpr float kTexelSlack = 0.01f;

/// Four positions along one axis of a bitmap.
struct Taps {
    IntPack texel;
    Lanes weight;  ///< Of the next texel.
};

// Splits positions into a texel and a weight in 256ths: 3.25 becomes 832, which is texel 3 and
// weight 64. A position held at `last` has weight 0, so the neighbour that MixPairs still reads
// adds nothing.
inline Taps TapsAt(FloatPack position, float first, float last) {
    position = position > first ? position : first;
    position = position < last ? position : last;
    const IntPack fixed = __builtin_convertvector(position * float{kFullWeight} + 0.5f, IntPack);
    return {fixed >> 8, Spread(PixelPack(fixed & 0xFF))};
}

inline std::uint64_t LoadPair(const Pixel* from) {
    std::uint64_t pair;
    std::memcpy(&pair, from, sizeof pair);
    return pair;
}

/// Mixes the pixel at each index with its right neighbour.
inline Channels MixPairs(const Pixel* pixels, IntPack index, Lanes weights) {
    const auto low = PixelPack(PairPack{LoadPair(pixels + index[0]), LoadPair(pixels + index[1])});
    const auto high = PixelPack(PairPack{LoadPair(pixels + index[2]), LoadPair(pixels + index[3])});
    return Mix(Split(__builtin_shufflevector(low, high, 0, 2, 4, 6)),
               Split(__builtin_shufflevector(low, high, 1, 3, 5, 7)), weights);
}

}  // namespace

Sampler::Sampler(const Bitmap& bitmap, const Shape& shape)
    : _bitmap(bitmap),
      _center(shape.center),
      // Pieces of a picture keep hard edges, or the background would shine through where they meet.
      _softEdges(shape.IsSlanted() && shape.source == Shape().source) {
    const Vec2 texels = bitmap.GetSize();
    // The lower limit keeps a shape without width or height from dividing by zero below.
    const Vec2 size = glm::max(Vec2(glm::length(shape.across), glm::length(shape.down)), kTexelSlack);
    // The rows of the transposed matrix are the shape's unit axes, so multiplying by it projects a
    // distance onto each of them.
    _toOffset = glm::transpose(glm::mat2(shape.across / size.x, shape.down / size.y));
    // The extra half pixel makes room for the outer half of the faded edge.
    _reach = size / 2.f + (_softEdges ? 0.5f : 0);
    // Texel centres lie at halves, so taking off 0.5 makes a whole position hit a texel exactly.
    _texelCenter = shape.source.Center() * texels - 0.5f;
    _texelsPerPixel = shape.source.Extent() * texels / size;
    // Sampling stays within the source's own texels, so that neighbours in the same bitmap do not
    // bleed in. From 0.25 to 0.5 of 100 texels gives 25 to 49; the slack absorbs float error at
    // such borders.
    _firstTexel = glm::clamp(glm::floor(shape.source.Min() * texels + kTexelSlack), Vec2(0), texels - 1.f);
    _lastTexel = glm::clamp(glm::floor(shape.source.Max() * texels - kTexelSlack), Vec2(_firstTexel), texels - 1.f);
}

Bitmap Sampler::Render(Size size) const {
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        const Span span = Covered(y, {0, size.x});
        if (span.Length() > 0) Sample(y, span, result.View().At(span.begin, y));
    }
    return result;
}

Span Sampler::Covered(int y, Span span) const {
    const Vec2 offset = Offset(0, y);
    Vec2 range(span.begin, span.end);
    for (int axis = 0; axis < 2; ++axis) {
        const float step = _toOffset[0][axis];
        // The offset along this axis is then the same for the whole row and cannot shorten the
        // span.
        if (step == 0) continue;
        // Solves for the x at which the offset reaches either edge. Giving the reach the sign of
        // the step puts the left crossing first.
        const Vec2 crossings = (Vec2(-1, 1) * std::copysign(_reach[axis], step) - offset[axis]) / step;
        range = glm::clamp(crossings, range[0], range[1]);
    }
    // Rounding both ends up keeps the span half open: crossings at 2.3 and 7.5 give pixels 3 to 7.
    return {static_cast<int>(std::ceil(range[0])), static_cast<int>(std::ceil(range[1]))};
}

[[gnu::flatten]] void Sampler::Sample(int y, Span span, Pixel* out) const {
    // Positions count from column 0 and not from the span's start, so a pixel comes out the same
    // however its row is divided into spans.
    const Vec2 origin = Texel(0, y);
    const Vec2 step = _toOffset[0] * _texelsPerPixel;
    const Vec2 first = _firstTexel;
    const Vec2 last = _lastTexel;
    const Pixel* pixels = _bitmap.At(0, 0);
    const int stride = _bitmap.GetSize().x;
    FloatPack x = FloatPack{0, 1, 2, 3} + static_cast<float>(span.begin);
    ForEachPack(span.Length(), [&](int index, int count) {
        const Taps column = TapsAt(origin.x + x * step.x, first.x, last.x);
        const Taps row = TapsAt(origin.y + x * step.y, first.y, last.y);
        const IntPack texel = row.texel * stride + column.texel;
        const Channels upper = MixPairs(pixels, texel, column.weight);
        const Channels lower = MixPairs(pixels + stride, texel, column.weight);
        StorePack(out + index, count, Join(Mix(upper, lower, row.weight)));
        x += float{kPackSize};
    });
    if (_softEdges) SoftenEdges(y, span, out);
}

// Fades by distance from the edge: a pixel centred right on one edge gets weight 128, and one on a
// corner 64.
void Sampler::SoftenEdges(int y, Span span, Pixel* out) const {
    const auto soften = [&](int x) {
        const Vec2 inside = glm::clamp(_reach - glm::abs(Offset(x, y)), 0.f, 1.f);
        const auto weight = static_cast<std::uint16_t>(inside.x * inside.y * kFullWeight);
        Pixel& pixel = out[x - span.begin];
        pixel = Join(Scale(Split(PixelPack{pixel}), Lanes{} + weight))[0];
        return weight < kFullWeight;
    };
    int left = span.begin;
    while (left < span.end && soften(left)) ++left;
    // Stops short of `left`, so that no pixel is faded twice when the shape is narrow.
    int right = span.end - 1;
    while (right > left && soften(right)) --right;
}
