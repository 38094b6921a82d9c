#pragma once

#include <array>
#include <cmath>

#include "Engine/Core/Math.h"

/// An axis-aligned box.
struct Box {
    Vec3 min;
    Vec3 max;

    static Box Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    /// Bit n of a corner's index is set when the corner lies on the far side along axis n.
    std::array<Vec3, 8> Corners() const {
        std::array<Vec3, 8> corners;
        for (int i = 0; i < 8; ++i) corners[i] = glm::mix(min, max, glm::bvec3(i & 1, i & 2, i & 4));
        return corners;
    }

    Box Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    /// The smallest box around this one once it is transformed.
    Box Transformed(const Mat4& matrix) const {
        Box box = Around(TransformPoint(matrix, min), Vec3(0));
        for (const Vec3& corner : Corners()) box = box.Including(TransformPoint(matrix, corner));
        return box;
    }
};

/// Zero for a vector that is too short to have a direction.
template <int Dimensions>
glm::vec<Dimensions, float> UnitVector(glm::vec<Dimensions, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<Dimensions, float>(0);
}

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 PointAt(float distance) const { return origin + UnitVector(direction) * distance; }
};

/// The rotation that turns +z along the direction and keeps +y as nearly upright as it can.
inline Quat RotationFacing(Vec3 direction) {
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}
