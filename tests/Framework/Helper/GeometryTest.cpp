/*
 * Checks angle, projection, rounding, rotation and intersection helpers with cases small enough to
 * work out by hand. Several helpers that look alike differ in plane, sense of rotation or order of
 * subtraction, and the expected values fix those differences. Results of trigonometry are compared
 * within a tolerance.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Framework/Scripts/Extensions/VectorExtension.h"
#include "Framework/Scripts/Helper/MathUtils.h"
#include "Framework/Scripts/Helper/VectorHelper.h"

namespace Framework {
namespace {

using namespace MathUtils;
using namespace VectorHelper;

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    // A NaN distance fails this comparison and so counts as a failure.
    if (glm::distance(actual, expected) < 1e-5f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(MathUtils, RemapsWithoutClampingAndClampsAnglesAfterOneTurn) {
    EXPECT_EQ(Remap(4, 1, 3, 10, 20), 25);
    EXPECT_EQ(ClampAngle(-400, -90, 90), -40);
    // One turn is taken off, which leaves 365, and the clamp brings that to 360.
    EXPECT_EQ(ClampAngle(725, 0, 360), 360);
    EXPECT_EQ(ClampAngle(-100, -90, 90), -90);
}

TEST(MathUtils, MeasuresAnglesInTheirOwnPlanesAndSenses) {
    // The angle runs clockwise from the first vector to the second, so a quarter turn
    // counter-clockwise is 270.
    EXPECT_FLOAT_EQ(AngleBetween2D({1, 0}, {0, 1}), 270);
    EXPECT_FLOAT_EQ(AngleBetween2D({0, 3}, {2, 0}), 90);
    EXPECT_EQ(AngleBetween2D({0, 0}, {1, 0}), 0);
    // The angle is that of the first point minus the second, here (0, -1); the Vec3 overload
    // ignores y. GetAngleInDegree below subtracts the other way round.
    EXPECT_FLOAT_EQ(GetAngle(Vec2(0, 0), Vec2(0, 1)), -90);
    EXPECT_FLOAT_EQ(GetAngle(Vec3(1, 9, 1), Vec3(0)), 45);
    EXPECT_TRUE(Near(DirectionFromAngle(90), {1, 0, 0}));
    EXPECT_TRUE(Near(DirectionFromAngle2D(90), {0, 1, 0}));
    EXPECT_FLOAT_EQ(VectorExtension::GetAngleInDegree(Vec2(1, 1), Vec2(1, 0)), -90);
    EXPECT_FLOAT_EQ(VectorExtension::GetAngleInDegree(Vec3(-1, 0, 7)), 180);
}

TEST(MathUtils, ProjectsOntoTheSegmentAndNotBeyond) {
    const Vec3 start(1, 0, 0);
    const Vec3 end(5, 0, 0);
    EXPECT_EQ(ProjectPointOnLine({2, 3, 0}, start, end), Vec3(2, 0, 0));
    EXPECT_EQ(ProjectPointOnLine({9, 3, 0}, start, end), end);
    EXPECT_EQ(ProjectPointOnLine({9, 3, 0}, start, start), start);
    EXPECT_EQ(DistanceBetweenPointAndLine({-2, 4, 0}, start, end), 5);
}

TEST(MathUtils, RoundsHalvesToEvenAndLeavesWhatWouldOverflow) {
    EXPECT_EQ(NormalizeFloat(2.5f, 0), 2);
    EXPECT_EQ(NormalizeFloat(3.5f, 0), 4);
    EXPECT_EQ(NormalizeFloat(-1.2367f, 2), -1.24f);
    // Scaled by 10^5 the number is about 1.2e10, too large for a 32-bit integer, and it comes back
    // unchanged.
    EXPECT_EQ(NormalizeFloat(123456.7f, 5), 123456.7f);
    // 10^60 is beyond a float's range and 10^-60 below it; neither may turn the result into NaN or
    // infinity.
    EXPECT_EQ(NormalizeFloat(0, 60), 0);
    EXPECT_EQ(NormalizeFloat(7, -60), 0);
    EXPECT_EQ(RoundVector(Vec3(0.5f, -1.5f, 3e10f)), Vec3(0, -2, 3e10f));
}

TEST(VectorHelper, TurnsCounterClockwiseWhereTheExtensionTurnsClockwise) {
    // The offset (1, 0) turns to (0, 1). The overload with a single angle sets z to 0, the one
    // with a vector of angles keeps it.
    EXPECT_TRUE(Near(RotatePointAroundPivot({2, 1, 5}, {1, 1, 0}, 90.f), {1, 2, 0}));
    EXPECT_TRUE(Near(RotatePointAroundPivot({2, 1, 5}, {1, 1, 0}, Vec3(0, 0, 90)), {1, 2, 5}));
    EXPECT_TRUE(Near(VectorExtension::Rotate(Vec3(1, 0, 5), 90), {0, -1, 5}));
}

TEST(VectorHelper, DrawsXThenYThenZEvenInTwoDimensions) {
    Random::Seed(7);
    // The third draw stands for z, whose range is a single point. The 2D call must use it up too,
    // or the number after it would not match draws[3].
    const float draws[] = {Random::Range(0.f, 1.f), Random::Range(2.f, 3.f), Random::Range(0.f, 0.f),
                           Random::Range(0.f, 1.f)};
    Random::Seed(7);
    EXPECT_EQ(RandomVector(Vec2(0, 2), Vec2(1, 3)), Vec2(draws[0], draws[1]));
    EXPECT_EQ(Random::Range(0.f, 1.f), draws[3]);
}

TEST(VectorHelper, RandomDirectionsAreUnitVectorsOfTheFirstOctant) {
    for (int draw = 0; draw < 50; ++draw) {
        for (const Vec3& direction : {GetRandomDirVector3(), Vec3(GetRandomDirVector2(), 0)}) {
            EXPECT_TRUE(Near(direction, glm::normalize(glm::abs(direction))));
        }
    }
}

TEST(VectorHelper, IntersectsSegments) {
    const struct {
        const char* what;
        Vec2 a, b, c, d;
        std::optional<Vec2> meeting;
    } cases[] = {
        {"crossing", {0, 0}, {4, 4}, {0, 2}, {2, 0}, Vec2(1, 1)},
        {"the first stops short", {0, 0}, {0.5, 0.5}, {0, 2}, {2, 0}, {}},
        {"the second stops short", {0, 0}, {4, 4}, {0, 2}, {0.5, 1.5}, {}},
        {"parallel", {0, 0}, {4, 0}, {0, 1}, {4, 1}, {}},
        {"overlapping", {0, 0}, {4, 0}, {2, 0}, {6, 0}, Vec2(3, 0)},
        {"overlapping head on", {0, 0}, {4, 0}, {6, 0}, {2, 0}, Vec2(3, 0)},
        {"end to end", {0, 0}, {1, 0}, {1, 0}, {2, 0}, Vec2(1, 0)},
        {"apart on one line", {0, 0}, {1, 0}, {2, 0}, {3, 0}, {}},
        {"a point on a segment", {1, 1}, {1, 1}, {0, 0}, {2, 2}, Vec2(1, 1)},
        {"a point beside a segment", {1, 0}, {1, 0}, {0, 0}, {2, 2}, {}},
        {"a segment through a point", {0, 0}, {2, 2}, {1, 1}, {1, 1}, Vec2(1, 1)},
        {"one point twice", {3, 1}, {3, 1}, {3, 1}, {3, 1}, Vec2(3, 1)},
        {"two points", {3, 1}, {3, 1}, {3, 2}, {3, 2}, {}},
    };
    for (const auto& [what, a, b, c, d, meeting] : cases) {
        // Overlapping segments meet at the middle of their common part: 0 to 4 and 2 to 6 share 2
        // to 4, hence 3. The starting value (9, 9) shows that a miss writes zero.
        Vec2 point(9);
        EXPECT_EQ(IntersectLineSegments2D(a, b, c, d, point), meeting.has_value()) << what;
        EXPECT_EQ(point, meeting.value_or(Vec2(0))) << what;
    }
}

}  // namespace
}  // namespace Framework
