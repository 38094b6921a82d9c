/*
 * Rectangle, rotation and transform arithmetic. ToEuler() undoes the y * x * z product that
 * FromEuler() builds.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

bool Rect::Contains(Vec2 point) const {
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the maximum to min keeps the size from going negative: spans 0 to 2 and 5 to 6 give
    // width 0 at 5.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double sineX = std::clamp(-m[2][1], -1.0, 1.0);
    // With x at 90 degrees up or down, y and z turn about the same axis, so z is set to 0 and y
    // takes the whole turn.
    const bool gimbalLock = std::abs(sineX) > 0.9999999;
    const glm::dvec3 radians(std::asin(sineX),
                             gimbalLock ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                             gimbalLock ? 0.0 : std::atan2(m[0][1], m[1][1]));
    Vec3 degrees = glm::mod(glm::degrees(radians), 360.0);
    for (int axis = 0; axis < 3; ++axis) {
        // A tiny negative angle wraps to almost 360; it is meant as 0.
        if (degrees[axis] > 359.9999f) degrees[axis] = 0;
    }
    return degrees;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

Rect TransformBounds(const Mat4& matrix, const Rect& rect) {
    const Vec2 center = TransformPoint(matrix, Vec3(rect.Center(), 0));
    // Adding the absolute axes covers any turn: a 4 by 2 rectangle turned by 90 degrees gets half
    // extents 1 and 2.
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.f;
    return Rect::Between(center - half, center + half);
}
