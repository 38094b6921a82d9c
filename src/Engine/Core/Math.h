#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size = glm::ivec2;

inline const Quat kNoRotation(1, 0, 0, 0);

/// An axis-aligned rectangle; `x` and `y` are its smallest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Extent() const { return {width, height}; }
    Vec2 Center() const { return PointAt(Vec2(0.5f)); }
    /// The point that lies the given shares of the width and the height from the smallest corner.
    Vec2 PointAt(Vec2 share) const { return Min() + share * Extent(); }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Euler angles are in degrees and turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
/// The smallest axis-aligned rectangle around a transformed one.
Rect TransformBounds(const Mat4& matrix, const Rect& rect);
