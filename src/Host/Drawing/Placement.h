#pragma once

#include <optional>

#include "Engine/Ports/Renderer.h"

/// The whole pixels from `min` up to but not including `max`.
struct PixelBox {
    Size min;
    Size max;

    Size Extent() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    PixelBox Intersection(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    PixelBox operator-(Size offset) const { return {min - offset, max - offset}; }
    bool operator==(const PixelBox&) const = default;
};

/// How a part of a texture lies on the pixel grid. Equal shapes of one texture have equal pixels, wherever they are.
struct Shape {
    Rect source{0, 0, 1, 1};
    Vec2 center;  ///< From the top left of the bounds.
    Vec2 across;  ///< From the source's left edge to its right edge.
    Vec2 down;    ///< From its top edge to its bottom edge.

    /// A whole texture, upright, at the given size.
    static Shape Filling(Size size) { return {.center = Vec2(size) / 2.f, .across{size.x, 0}, .down{0, size.y}}; }

    /// False when its edges run along the pixel grid.
    bool IsSlanted() const { return across.x != 0 && across.y != 0; }
    bool operator==(const Shape&) const = default;
};

/// A quad, made ready for a painter. Edges that run along the pixel grid are snapped to it, so that quads which abut
/// neither overlap nor leave a gap.
struct Placement {
    Shape shape;
    PixelBox bounds;
    PixelBox visible;  ///< The bounds, within the clip and the target.
    Color tint;        ///< Multiplied by its alpha. An additive quad has no alpha: it hides nothing.

    /// Empty when nothing of the quad would show.
    static std::optional<Placement> Of(const Quad& quad, Size target);
};
