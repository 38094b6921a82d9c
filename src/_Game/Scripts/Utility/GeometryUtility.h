#pragma once

#include "Engine/Core/Math.h"

/// Triangles and angles. Angles are in degrees.
namespace FrameWorkUtility {

/// Twice the triangle's area: positive when its corners turn counter-clockwise, negative when they turn clockwise.
float sign(Vec2 p1, Vec2 p2, Vec2 p3);

/// Edges and corners count as inside, whichever way the triangle is wound.
bool PointInTriangle(Vec2 pt, Vec2 v1, Vec2 v2, Vec2 v3);

/// Brings a positive angle into (-180, 180]. A negative one only loses its full turns.
float WrapAngle(float angle);
/// Brings a negative angle into (0, 360]. Any other stays as it is.
float UnwrapAngle(float angle);
/// The Euler angles, each in (-180, 180].
Vec3 WrapRotation(Quat rot);

}  // namespace FrameWorkUtility
