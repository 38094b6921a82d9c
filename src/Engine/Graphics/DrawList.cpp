/*
 * Turns local rectangles under a brush's matrix into quads with a centre, a size and a rotation,
 * and drops the unseen ones first. Brushes count y from the target's lower edge and quads from its
 * upper one, so Add is where everything is flipped. AddTiled splits a repeating picture into whole
 * tiles and sends each through Add.
 */
#include "Engine/Graphics/DrawList.h"

#include <cmath>

namespace {

// Renderers work in whole pixels, so they are never handed a size that would not fit them.
constexpr float kLargestQuad = 16384;
constexpr float kMostTilesAcross = 64;

Rect FlipY(const Rect& rect, float height) {
    return {rect.x, height - rect.y - rect.height, rect.width, rect.height};
}

}  // namespace

bool Brush::Shows(const Rect& rect) const {
    const Rect bounds = TransformBounds(matrix, rect);
    return tint.a > 0 && !rect.IsEmpty() && bounds.width < kLargestQuad && bounds.height < kLargestQuad &&
           std::isfinite(bounds.x + bounds.y) && !bounds.Intersection(clip).IsEmpty();
}

void DrawList::Begin(Size target) {
    _target = target;
    _quads.clear();
}

void DrawList::Add(const Brush& brush, const Rect& rect, const Texture* texture, const Rect& part) {
    if (!brush.Shows(rect)) return;
    const Vec2 across = Vec2(brush.matrix[0]) * rect.width;
    const Vec2 up = Vec2(brush.matrix[1]) * rect.height;
    const float width = glm::length(across);
    // The width is divided by below.
    if (width == 0) return;
    const Vec2 center = TransformPoint(brush.matrix, Vec3(rect.Center(), 0));
    const auto targetHeight = static_cast<float>(_target.y);
    // The height is the part of `up` at right angles to `across`, found as their cross product
    // over the width. It turns negative under a mirroring matrix.
    _quads.push_back({.texture = texture,
                      .source = FlipY(part, 1),
                      .center = {center.x, targetHeight - center.y},
                      .size = {width, (across.x * up.y - across.y * up.x) / width},
                      .rotation = -glm::degrees(std::atan2(across.y, across.x)),
                      .tint = brush.tint,
                      .blend = brush.blend,
                      .clip = FlipY(brush.clip, targetHeight)});
}

// Tiles are painted whole and cut by the clip, so that they keep their size while they scroll.
void DrawList::AddTiled(const Brush& brush, const Rect& rect, const Texture& texture, const Rect& part) {
    if (part == Rect{0, 0, 1, 1}) return Add(brush, rect, &texture);
    // This keeps the loops below to at most 65 rows and 65 columns.
    if (part.IsEmpty() || part.width > kMostTilesAcross || part.height > kMostTilesAcross) return;
    Brush clipped = brush;
    clipped.clip = TransformBounds(brush.matrix, rect).Intersection(brush.clip);
    const Vec2 tile = rect.Extent() / part.Extent();
    const Vec2 phase = glm::fract(part.Min());
    // For a part that starts at 0.25 and is 1 wide, the phase is 0.25 and columns 0 and 1 are
    // painted, starting at -0.25 and 0.75 of a tile.
    for (float row = 0; row < phase.y + part.height; ++row) {
        for (float column = 0; column < phase.x + part.width; ++column) {
            const Vec2 corner = rect.Min() + (Vec2(column, row) - phase) * tile;
            Add(clipped, Rect::Between(corner, corner + tile), &texture);
        }
    }
}
