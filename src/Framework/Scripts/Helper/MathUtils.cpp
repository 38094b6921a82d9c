#include "Framework/Scripts/Helper/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Framework/Scripts/Helper/VectorHelper.h"

namespace Framework::MathUtils {
namespace {

float UnsignedAngle(Vec2 a, Vec2 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    const double cosine = std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f);
    return glm::degrees(static_cast<float>(std::acos(cosine)));
}

}  // namespace

float Remap(float x, float a, float b, float c, float d) {
    return (x - a) / (b - a) * (d - c) + c;
}

float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < minimumAngle ? minimumAngle : std::min(angle, maximumAngle);
}

float AngleBetween2D(Vec2 vectorA, Vec2 vectorB) {
    const float angle = UnsignedAngle(vectorA, vectorB);
    return VectorHelper::CrossProduct2D(vectorA, vectorB) > 0 ? 360 - angle : angle;
}

Vec3 DirectionFromAngle(float angle) {
    return {std::sin(glm::radians(angle)), 0, std::cos(glm::radians(angle))};
}

Vec3 DirectionFromAngle2D(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0};
}

Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    Vec3 direction = lineEnd - lineStart;
    const float length = glm::length(direction);
    if (length > 1e-6f) direction /= length;
    return lineStart + direction * std::clamp(glm::dot(point - lineStart, direction), 0.f, length);
}

float DistanceBetweenPointAndLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return glm::distance(ProjectPointOnLine(point, lineStart, lineEnd), point);
}

float NormalizeFloat(float value, int fractNum) {
    const auto scale = static_cast<float>(std::pow(10.0, fractNum));
    const double digits = std::nearbyint(static_cast<double>(value * scale));
    if (!(digits >= INT32_MIN && digits <= INT32_MAX)) return value;
    return digits == 0 ? 0 : static_cast<float>(digits) / scale;
}

float GetAngle(Vec3 start, Vec3 end) {
    return GetAngle(Vec2(start.x, start.z), Vec2(end.x, end.z));
}

float GetAngle(Vec2 start, Vec2 end) {
    return glm::degrees(std::atan2(start.y - end.y, start.x - end.x));
}

}  // namespace Framework::MathUtils
