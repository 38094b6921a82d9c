/*
 * Turns a quad into the pixels it covers, the part of them that shows, and the shape and tint to
 * paint them with. Placement::Of drops what cannot show, lets Place find shape and bounds, then
 * cuts the bounds to the clip and the target. Upright edges and clip edges share Snap, so equal
 * coordinates land on the same pixel.
 */
#include "Host/Drawing/Placement.h"

#include <cmath>

namespace {

/// Rounding turns just off the half, where many edges lie and float error would send neighbours different ways.
constexpr float kRoundingBias = 0.487f;
constexpr float kFarthest = 1 << 24;
constexpr float kLeastSlant = 0.01f;

// The clamp comes first, because a float beyond the integer range has no defined conversion.
Size Floor(Vec2 point) {
    return glm::floor(glm::clamp(point, -kFarthest, kFarthest));
}

// An edge at 10.5 goes to 10 and one at 10.52 to 11. A quad from 10.0 to 10.3 gets no pixels.
PixelBox Snap(Vec2 min, Vec2 max) {
    return {Floor(min + kRoundingBias), Floor(max + kRoundingBias)};
}

bool IsDrawable(const Quad& quad) {
    // One infinite or NaN term spoils the whole sum, so a single test covers them all.
    const float sum = glm::dot(quad.center + quad.size + quad.source.Max(), Vec2(1)) + quad.rotation;
    return std::isfinite(sum + quad.tint.r + quad.tint.g + quad.tint.b) && quad.tint.a > 0 && quad.size.x > 0 &&
           quad.size.y != 0 && !quad.source.IsEmpty() && !quad.clip.IsEmpty();
}

Color Premultiply(const Color& tint, Blend blend) {
    const Vec4 color = glm::clamp(Vec4(tint.r, tint.g, tint.b, tint.a), 0.f, 1.f);
    return {color.r * color.a, color.g * color.a, color.b * color.a, blend == Blend::Additive ? 0 : color.a};
}

/// The direction of the quad's width.
Vec2 Heading(float degrees) {
    if (degrees == 0) return {1, 0};
    const Vec2 heading(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // In floats the cosine of 90 degrees is not quite 0, yet IsSlanted compares with 0 exactly.
    return std::abs(std::remainder(degrees, 90.f)) < kLeastSlant ? glm::round(heading) : heading;
}

Placement Place(const Quad& quad) {
    const Vec2 heading = Heading(quad.rotation);
    const Shape exact{quad.source, quad.center, heading * quad.size.x, Vec2(-heading.y, heading.x) * quad.size.y};
    const Vec2 reach = (glm::abs(exact.across) + glm::abs(exact.down)) / 2.f;
    if (exact.IsSlanted()) {
        const PixelBox bounds{Floor(quad.center - reach), Floor(quad.center + reach) + 1};
        return {{quad.source, quad.center - Vec2(bounds.min), exact.across, exact.down}, bounds};
    }
    const PixelBox bounds = Snap(quad.center - reach, quad.center + reach);
    const Vec2 extent = bounds.Extent();
    // The signs keep flips and quarter turns, while the snapped extent replaces the exact size.
    return {{quad.source, extent / 2.f, glm::sign(exact.across) * extent, glm::sign(exact.down) * extent}, bounds};
}

}  // namespace

std::optional<Placement> Placement::Of(const Quad& quad, Size target) {
    if (!IsDrawable(quad)) return std::nullopt;
    const Rect clip = quad.clip.Intersection(Rect::Between({0, 0}, target));
    if (clip.IsEmpty()) return std::nullopt;
    Placement placement = Place(quad);
    placement.visible = placement.bounds.Intersection(Snap(clip.Min(), clip.Max()));
    placement.tint = Premultiply(quad.tint, quad.blend);
    return placement.visible.IsEmpty() ? std::nullopt : std::optional(placement);
}
