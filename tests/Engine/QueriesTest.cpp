/*
 * Tests ray casts against flat colliders, the two camera projections and the lifetime of debug
 * lines. Scenes are spawned from JSON, and the expected numbers follow from the positions and
 * sizes given there.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/FlatCollider.h"
#include "Support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

class QueriesTest : public EngineTest {
protected:
    // The camera stands at z -10, so a point at world z 10 is 20 deep.
    Camera& SpawnCamera(const std::string& fields) {
        return *Spawn(R"({"transform": {"position": [0, 0, -10]}, "Camera": )" + fields + "}").Get<Camera>();
    }

    static std::vector<float> Distances(Vec2 from, Vec2 to, LayerMask layers = {-1}) {
        std::vector<float> distances;
        for (const RayHit& hit : CastRay(from, to, layers)) distances.push_back(hit.distance);
        return distances;
    }
};

TEST_F(QueriesTest, RaysMeetTurnedAndScaledCollidersNearestFirst) {
    // Scaled to a radius of 2, the circle spans x 8 to 12.
    Spawn(R"({"layer": 5, "transform": {"position": [10, 0], "scale": 2}, "CircleCollider": {"radius": 1}})");
    // Turned by 90 degrees, the rectangle is 2 wide and 6 high: x 3 to 5, y -3 to 3.
    Spawn(R"({"transform": {"position": [4, 0], "rotation": 90}, "RectCollider": {"size": [6, 2]}})");
    // This collider and the next lie at the origin, where the rays start, yet neither may be hit:
    // one is inactive, the other has no size.
    Spawn(R"({"active": false, "RectCollider": {}})");
    Spawn(R"({"transform": {"scale": 0}, "RectCollider": {}})");
    EXPECT_THAT(Distances({0, 0}, {20, 0}), ElementsAre(FloatNear(3, 1e-4), FloatNear(8, 1e-4)));
    EXPECT_THAT(Distances({0, 0}, {20, 0}, LayerMask::Of(5)), ElementsAre(FloatNear(8, 1e-4)));
    // At this height the ray passes over the circle, which ends at y 2, and meets the rectangle
    // only because it is turned.
    EXPECT_THAT(Distances({0, 2.5}, {20, 2.5}), ElementsAre(FloatNear(3, 1e-4)));
    // A ray without length that starts inside a collider hits it at distance 0. The next two stop
    // short of the circle and start beyond it.
    EXPECT_THAT(Distances({10, 1}, {10, 1}), ElementsAre(0));
    EXPECT_THAT(Distances({6, 0}, {7.9, 0}), ElementsAre());
    EXPECT_THAT(Distances({13, 0}, {20, 0}), ElementsAre());
}

TEST_F(QueriesTest, AViewWidensWithDepthOnlyInPerspective) {
    const Camera& flat = SpawnCamera("{}");
    const Camera& deep = SpawnCamera(R"({"projection": "Perspective", "fieldOfView": 90})");
    EXPECT_EQ(flat.WorldToViewport({0, 10, 10}), Vec3(0.5, 1, 20));
    // At 90 degrees the view's half height equals the depth, so 10 of 20 lies a quarter above the
    // middle.
    EXPECT_NEAR(deep.WorldToViewport({0, 10, 10}).y, 0.75, 1e-5);
    // The flat view has a half height of 10 at every depth, the deep one 20 at z 10 but only 2 at
    // z -8. So the box at y 15 is seen only by the deep camera and the one at y 8 only by the flat
    // one. The last box surrounds both cameras.
    const std::tuple<Box, bool, bool> cases[] = {
        {Box::Around({0, 15, 10}, Vec3(1)), false, true},  {Box::Around({0, 8, -8}, Vec3(1)), true, false},
        {Box::Around({6, 0, 0}, Vec3(1)), true, true},     {Box::Around({-7, 0, 0}, Vec3(1)), false, false},
        {Box::Around({0, 0, -12}, Vec3(1)), false, false}, {Box::Around({0, 0, 2000}, Vec3(1)), false, false},
        {Box::Around({0, 0, 0}, Vec3(5000)), true, true}};
    for (const auto& [box, inFlat, inDeep] : cases) {
        EXPECT_EQ(std::pair(flat.HasInView(box), deep.HasInView(box)), std::pair(inFlat, inDeep)) << box.min.z;
    }
}

TEST_F(QueriesTest, DebugLinesAreDrawnUntilTheirTimeIsUp) {
    SpawnCamera(R"({"projection": "Perspective", "fieldOfView": 90})");
    // Given no time, this line lasts a single frame, while the next one stays for half a second.
    DebugLines::Current().Add({{-1, 10, 10}, {1, 10, 10}, {1, 0, 0, 1}});
    DebugLines::Current().Add({{0, -1, 0}, {0, 1, 0}, {0, 1, 0, 1}, 0.5});
    const auto colors = [this] {
        const Pixels frame = runtime->Capture();
        return std::pair(ColorAt(frame, {540, 1440}), ColorAt(frame, {540, 1000}));
    };
    // The red line lies at 0.75 of the height, the green one crosses the middle.
    EXPECT_EQ(colors(), std::pair(0xFF0000u, 0x00FF00u));
    RunFrames();
    EXPECT_EQ(colors(), std::pair(0u, 0x00FF00u));
    RunSeconds(0.5);
    EXPECT_EQ(colors(), std::pair(0u, 0u));
}

}  // namespace
