#pragma once

#include "Engine/Core/Math.h"

/// Scalar and angle arithmetic. Angles are in degrees.
namespace Framework::MathUtils {

/// Carries `x` from the range `a`..`b` to the range `c`..`d`, without clamping.
float Remap(float x, float a, float b, float c, float d);

/// Takes one full turn off an angle that is beyond ±360, then clamps it.
float ClampAngle(float angle, float minimumAngle, float maximumAngle);

/// The clockwise turn from `vectorA` to `vectorB`, from 0 to 360; 0 when either has no length.
float AngleBetween2D(Vec2 vectorA, Vec2 vectorB);

/// A direction in the XZ plane, with 0 along +z.
Vec3 DirectionFromAngle(float angle);
/// A direction in the XY plane, with 0 along +x.
Vec3 DirectionFromAngle2D(float angle);

/// The point of the segment that is nearest to `point`.
Vec3 ProjectPointOnLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float DistanceBetweenPointAndLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

/// Rounds to `fractNum` decimals, halves to even. A value whose digits would not fit 32 bits is returned as it is.
float NormalizeFloat(float value, int fractNum);

/// The direction from `end` to `start` in the XZ plane.
float GetAngle(Vec3 start, Vec3 end);
/// The direction from `end` to `start`.
float GetAngle(Vec2 start, Vec2 end);

}  // namespace Framework::MathUtils
