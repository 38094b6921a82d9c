#pragma once

#include "Host/Drawing/Bitmap.h"
#include "Host/Drawing/Placement.h"

/// The pixels of one row from `begin` up to but not including `end`.
struct Span {
    int begin;
    int end;

    int Length() const { return end - begin; }
};

/// Scales and turns a bitmap into a shape with bilinear filtering, a row at a time. Positions count from the top left
/// of the shape's bounds.
class Sampler {
public:
    Sampler(const Bitmap& bitmap, const Shape& shape);

    /// The whole shape, in a bitmap of the given size.
    Bitmap Render(Size size) const;

    /// The part of the span that the shape covers in row `y`. Its length may be negative.
    Span Covered(int y, Span span) const;
    /// Writes the pixels of a covered span.
    void Sample(int y, Span span, Pixel* out) const;

private:
    /// How far a pixel's centre is from the shape's centre, in pixels along the shape's own axes.
    Vec2 Offset(int x, int y) const { return _toOffset * (Vec2(x, y) + 0.5f - _center); }
    Vec2 Texel(int x, int y) const { return _texelCenter + Offset(x, y) * _texelsPerPixel; }
    void SoftenEdges(int y, Span span, Pixel* out) const;

    const Bitmap& _bitmap;
    Vec2 _center;
    glm::mat2 _toOffset;
    Vec2 _reach;
    Vec2 _texelCenter;
    Vec2 _texelsPerPixel;
    Size _firstTexel;
    Size _lastTexel;
    bool _softEdges;
};
