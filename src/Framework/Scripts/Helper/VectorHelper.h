#pragma once

#include "Engine/Core/Math.h"

/// Rounding, drawing, turning and crossing vectors. Angles are in degrees, counter-clockwise.
namespace Framework::VectorHelper {

/// Halves go to the even neighbour.
Vec2 RoundVector(Vec2 vector);
Vec3 RoundVector(Vec3 vector);

/// Each component lies between the same components of the bounds, both included.
Vec2 RandomVector(Vec2 minimum, Vec2 maximum);
Vec3 RandomVector(Vec3 minimum, Vec3 maximum);

/// A unit vector without a negative component; zero when the draw was too short to have a direction.
Vec2 GetRandomDirVector2();
Vec3 GetRandomDirVector3();

/// Turns in the XY plane; the result's z is 0.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
Vec2 RotateVector2(Vec2 vector, float angle);

float CrossProduct2D(Vec2 a, Vec2 b);

/// Sets `intersection` to where the segments meet, to the middle of their overlap when they lie on one line, and to
/// zero when they do not meet. A segment of no length is a point.
bool IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end, Vec2& intersection);

}  // namespace Framework::VectorHelper
