#pragma once

#include <cmath>

#include "Engine/Core/Math.h"
#include "Framework/Scripts/Helper/VectorHelper.h"

/// Directions in the XY plane, measured from +x toward +y over half a turn each way. A z is ignored.
namespace Framework::VectorExtension {

/// The direction from `v1` to `v2`.
template <int Dimensions>
float GetAngleInRadian(glm::vec<Dimensions, float> v1, glm::vec<Dimensions, float> v2) {
    return std::atan2(v2.y - v1.y, v2.x - v1.x);
}

template <int Dimensions>
float GetAngleInDegree(glm::vec<Dimensions, float> v1, glm::vec<Dimensions, float> v2) {
    return glm::degrees(GetAngleInRadian(v1, v2));
}

template <int Dimensions>
float GetAngleInDegree(glm::vec<Dimensions, float> v1) {
    return GetAngleInDegree(glm::vec<Dimensions, float>(0), v1);
}

/// A positive angle, in degrees, turns clockwise.
inline Vec2 Rotate(Vec2 v, float angle) {
    return VectorHelper::RotateVector2(v, -angle);
}

inline Vec3 Rotate(Vec3 v, float angle) {
    return {Rotate(Vec2(v), angle), v.z};
}

}  // namespace Framework::VectorExtension
