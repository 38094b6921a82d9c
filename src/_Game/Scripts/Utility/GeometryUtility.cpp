/*
 * Tests points against triangles by the signs of cross products, and folds angles by whole turns.
 */
#include "_Game/Scripts/Utility/GeometryUtility.h"

#include <algorithm>
#include <cmath>

#include "Framework/Scripts/Helper/VectorHelper.h"

namespace FrameWorkUtility {

float sign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return Framework::VectorHelper::CrossProduct2D(p1 - p3, p2 - p3);
}

bool PointInTriangle(Vec2 pt, Vec2 v1, Vec2 v2, Vec2 v3) {
    // A point outside sees edges turning both ways. Zero counts as neither sign, so a point on an
    // edge passes.
    const auto [lowest, highest] = std::minmax({sign(pt, v1, v2), sign(pt, v2, v3), sign(pt, v3, v1)});
    return !(lowest < 0 && highest > 0);
}

float WrapAngle(float angle) {
    // fmod keeps the sign: 270 becomes -90, while -270 stays -270.
    const float withinTurn = std::fmod(angle, 360.f);
    return withinTurn > 180 ? withinTurn - 360 : withinTurn;
}

float UnwrapAngle(float angle) {
    // -90 becomes 270, and -360 becomes 360, not 0.
    return angle >= 0 ? angle : 360 - std::fmod(-angle, 360.f);
}

Vec3 WrapRotation(Quat rot) {
    const Vec3 angles = ToEuler(rot);
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

}  // namespace FrameWorkUtility
