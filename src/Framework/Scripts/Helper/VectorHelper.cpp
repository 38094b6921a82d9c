/*
 * Implements vector rounding, random draws, rotation and segment intersection. The Vec2 forms of
 * rounding and drawing pass through the Vec3 forms with a zero z. The intersection test stores
 * each segment as a start and a span, then sorts the pair into point, parallel or crossing cases,
 * since each needs its own formula.
 */
#include "Framework/Scripts/Helper/VectorHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <glm/gtx/rotate_vector.hpp>

#include "Engine/Core/Random.h"

namespace Framework::VectorHelper {
namespace {

constexpr float kTolerance = 1e-5f;

bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would give huge or undefined components.
    return length > kTolerance ? vector / length : Vector(0);
}

struct Segment {
    Vec2 start;
    Vec2 span;

    Vec2 At(float share) const { return start + span * share; }
    /// How much of this segment an offset covers along it.
    float ShareOf(Vec2 offset) const { return glm::dot(offset, span) / glm::dot(span, span); }
    // Below the smallest normal float the squared length is no longer a usable divisor for
    // ShareOf.
    bool IsPoint() const { return glm::dot(span, span) < std::numeric_limits<float>::min(); }
};

// Needs segments that are not parallel, as the denominator would otherwise be zero. For
// (0,0)-(2,2) and (0,2)-(2,0) it is -8 and both numerators are -4, so both shares are 0.5 and the
// result is (1,1).
std::optional<Vec2> Crossing(Segment first, Segment second) {
    const Vec2 gap = second.start - first.start;
    const float denominator = CrossProduct2D(first.span, second.span);
    const float alongFirst = CrossProduct2D(gap, second.span) / denominator;
    const float alongSecond = CrossProduct2D(gap, first.span) / denominator;
    if (alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1) return first.At(alongFirst);
    return std::nullopt;
}

/// For parallel segments, of which the first has a length.
std::optional<Vec2> MiddleOfOverlap(Segment first, Segment second) {
    const Vec2 gap = second.start - first.start;
    // Parallel segments lie on one line only if the gap between their starts is parallel to them
    // too.
    if (!Approximately(CrossProduct2D(gap, first.span), 0, kTolerance)) return std::nullopt;
    // Positions are shares of the first segment. For (0,0)-(4,0) and (2,0)-(6,0) they are 0.5 and
    // 1.5; clipped to 0..1 the middle is 0.75, which is (3,0).
    float from = first.ShareOf(gap);
    float to = from + first.ShareOf(second.span);
    // The second segment may run in the opposite direction.
    if (to < from) std::swap(from, to);
    if (from <= 1 && to >= 0) return first.At((std::max(from, 0.f) + std::min(to, 1.f)) / 2);
    return std::nullopt;
}

bool Touches(Segment segment, Vec2 point) {
    if (segment.IsPoint()) return glm::distance(segment.start, point) <= kTolerance;
    return MiddleOfOverlap(segment, {point, Vec2(0)}).has_value();
}

std::optional<Vec2> Meeting(Segment first, Segment second) {
    // A first segment without length must be handled here, because MiddleOfOverlap divides by its
    // squared length. A second one without length counts as parallel and works there.
    if (first.IsPoint()) return Touches(second, first.start) ? std::optional(first.start) : std::nullopt;
    const bool parallel = Approximately(CrossProduct2D(first.span, second.span), 0, kTolerance);
    return parallel ? MiddleOfOverlap(first, second) : Crossing(first, second);
}

}  // namespace

Vec2 RoundVector(Vec2 vector) {
    return Vec2(RoundVector(Vec3(vector, 0)));
}

Vec3 RoundVector(Vec3 vector) {
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

Vec2 RandomVector(Vec2 minimum, Vec2 maximum) {
    return Vec2(RandomVector(Vec3(minimum, 0), Vec3(maximum, 0)));
}

Vec3 RandomVector(Vec3 minimum, Vec3 maximum) {
    Vec3 drawn;
    for (int axis = 0; axis < 3; ++axis) drawn[axis] = Random::Range(minimum[axis], maximum[axis]);
    return drawn;
}

Vec2 GetRandomDirVector2() {
    return DirectionOf(RandomVector(Vec2(0), Vec2(1)));
}

Vec3 GetRandomDirVector3() {
    return DirectionOf(RandomVector(Vec3(0), Vec3(1)));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle) {
    // Only x and y of the offset are turned.
    return {Vec2(pivot) + RotateVector2(Vec2(point - pivot), angle), 0};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return RotatePointAroundPivot(point, pivot, FromEuler(angles));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

Vec2 RotateVector2(Vec2 vector, float angle) {
    return angle == 0 ? vector : glm::rotate(vector, glm::radians(angle));
}

float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end, Vec2& intersection) {
    const auto meeting = Meeting({p1start, p1end - p1start}, {p2start, p2end - p2start});
    // Written in both cases, so the caller's old value never survives.
    intersection = meeting.value_or(Vec2(0));
    return meeting.has_value();
}

}  // namespace Framework::VectorHelper
