/*
 * Checks the aids that help to design a scene, such as debug lines, gizmos and the simulated safe
 * area, along with the centre of mass, particle callbacks and the stopwatch. Drawn shapes are
 * checked twice over: by their end points in the list of lines, and by colours near a place in a
 * captured frame. Several cases switch design mode on and off, as gizmos and the simulated device
 * must have no effect without it.
 */
#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DebugLines.h"
#include "Framework/Components/ComponentTest.h"
#include "Framework/Scripts/Helper/SpeedTester.h"
#include "Framework/Scripts/UI/SafeArea.h"
#include "Framework/Scripts/UtilsComponent/CenterOfMass.h"
#include "Framework/Scripts/UtilsComponent/ParticleSystemCallback.h"

namespace {

using namespace Framework;

class DesignAidsTest : public ComponentTest {
protected:
    static constexpr Color kRed{1, 0, 0, 1};

    // The simulated device is static and outlives the engine of one test, so it is reset here,
    // where a failed test passes too.
    ~DesignAidsTest() override { SafeArea::Sim = SafeArea::SimDevice::None; }

    /// One world unit becomes 96 pixels.
    void SpawnCamera() { Spawn(R"({"transform": {"position": [0, 0, -10]}, "Camera": {"orthographicSize": 10}})"); }

    /// Whether the colour is within two pixels of a point of the world.
    static bool Shows(const Pixels& frame, Vec2 place, unsigned color) {
        for (int x = -2; x <= 2; ++x) {
            for (int y = -2; y <= 2; ++y) {
                if (ColorAt(frame, kMiddle + place * 96.f + Vec2(x, y)) == color) return true;
            }
        }
        return false;
    }

    // A line drawn the other way round does not count, as the start and the end are compared
    // separately.
    static auto CountLines(Vec3 from, Vec3 to, Color color) {
        return std::ranges::count_if(DebugLines::Current().Lines(), [&](const DebugLine& line) {
            return Near(line.from, from) && Near(line.to, to) && line.color == color;
        });
    }
};

TEST_F(DesignAidsTest, DebugShapesHaveTheirLinesAndOnlyATimedRayOutlastsTheFrame) {
    using namespace GizmosDrawer;
    const auto& lines = DebugLines::Current().Lines();
    DrawArrow({}, {});
    // The last argument sets the length and the vector gives only the direction: the shaft ends at
    // (1, 2, 0), not at (1, 5, 0).
    DrawArrow({1, 0, 0}, {0, 5, 0}, 2);
    DrawCross({1, 1, 3}, 2, kRed);
    DrawRectangle(Vec3(0), Vec3(2, 4, 6));
    // The cube shares the edge from (1, -2, 3) to (1, 2, 3) with the rectangle above; its
    // different colour lets the two be counted apart.
    DrawCube({}, kNoColor, {2, 4, 6});
    DrawPoint({0, 0, 1}, 2);
    DrawRay({{}, {3, 0, 0}}, 4, kRed, 0.5, false);
    EXPECT_EQ(lines.size(), 1u + 2 + 4 + 4 + 15 + 1);
    EXPECT_EQ(CountLines({1, 0, 0}, {1, 2, 0}, kWhite), 1);
    EXPECT_EQ(CountLines({0, 2, 3}, {2, 0, 3}, kRed), 1);
    EXPECT_EQ(CountLines({1, -2, 3}, {1, 2, 3}, kWhite), 1);
    EXPECT_EQ(CountLines({1, -2, 3}, {1, 2, 3}, kNoColor), 1);
    EXPECT_EQ(CountLines({0, 2, 1}, {0, 0, -1}, kWhite), 1);

    SpawnCamera();
    RunSeconds(0.4);
    EXPECT_EQ(lines.size(), 1u);
    // The ray is 4 long although its vector is 3, so it still shows at 3.5. It was given 0.5 s, of
    // which 0.4 have passed; the other shapes are gone.
    EXPECT_TRUE(Shows(runtime->Capture(), {3.5, 0}, 0xFF0000));
    RunSeconds(0.2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DesignAidsTest, GizmosShowInTheirObjectsSpaceAndOnlyInDesignMode) {
    SpawnCamera();
    Spawn(R"({"transform": {"position": [0, 4]},
        "CenterOfMass": {"automaticSetMode": "ScriptOnly", "centerOfMassOffset": [1, 0, 0], "gizmoPointSize": 1}})");
    Transform& frameOfCubes = Spawn(R"({"transform": {"position": [0, -4], "scale": 2}})").GetTransform();
    Gizmos::Current().Drawing.Add([&] {
        Gizmos::Current().color = kRed;
        // The parent's scale of 2 puts this cube's centre at (-2, -4) with edges 1 away. It is
        // drawn as an outline, so red shows at -3 but not in the centre, whereas the next cube is
        // filled and shows red at its centre (2, -4).
        GizmosDrawer::DrawGizmoCube(frameOfCubes, {-1, 0, 0}, Vec3(1), true);
        GizmosDrawer::DrawGizmoCube(frameOfCubes, {1, 0, 0}, Vec3(1), false);
    });
    for (const bool designing : {false, true, true}) {
        runtime->SetDesignMode(designing);
        const Pixels frame = runtime->Capture();
        // The centre of mass is at (1, 4), and this point lies 1 away from it on the diagonal,
        // which is the gizmo's size.
        EXPECT_EQ(Shows(frame, {1.707, 4.707}, 0xFFFF00), designing);
        EXPECT_EQ(Shows(frame, {-3, -4}, 0xFF0000), designing);
        EXPECT_FALSE(Shows(frame, {-2, -4}, 0xFF0000));
        EXPECT_EQ(Shows(frame, {2, -4}, 0xFF0000), designing);
    }
}

TEST_F(DesignAidsTest, ASimulatedSafeAreaHoldsOnlyInDesignMode) {
    using enum SafeArea::SimDevice;
    // Anchors are the lower left and upper right corners as fractions of the screen. The two Pixel
    // cases mirror each other: 1 - 0.9422 = 0.0578.
    const struct {
        bool designing;
        SafeArea::SimDevice device;
        Size screen;
        Vec4 anchors;
    } cases[] = {
        {false, iPhoneX, {1080, 1920}, {0, 0, 1, 1}},
        {true, None, {1080, 1920}, {0, 0, 1, 1}},
        {true, iPhoneX, {1080, 1920}, {0, 0.0419, 1, 0.9458}},
        {true, iPhoneXsMax, {1920, 1080}, {0.0491, 0.0507, 0.9509, 1}},
        {true, Pixel3XL_LSL, {1920, 1080}, {0, 0, 0.9422, 1}},
        {true, Pixel3XL_LSR, {1920, 1080}, {0.0578, 0, 1, 1}},
    };
    for (const auto& each : cases) {
        runtime->SetDesignMode(each.designing);
        SafeArea::Sim = each.device;
        host.SetScreenSize(each.screen);
        const RectTransform& panel = SpawnWidget(R"({"rect": {}, "SafeArea": {"panels": ["."]}})").GetRect();
        // No frame has run since the spawn, so the anchors must be set by then. The difference of
        // addresses is the index of the failing case.
        EXPECT_TRUE(Near(Vec4(panel.AnchorMin(), panel.AnchorMax()), each.anchors)) << &each - cases;
    }
}

TEST_F(DesignAidsTest, ASafeAreaWithoutPanelsTakesItselfAway) {
    const SceneObject& object = SpawnWidget(R"({"rect": {}, "SafeArea": {}})");
    RunFrames();
    EXPECT_FALSE(object.Get<SafeArea>());
}

TEST_F(DesignAidsTest, ACentreOfMassIsSetAtItsChosenMoment) {
    // With both kinds of body on one object, the solid one gets the centre and the flat one is
    // left alone. This happens during the spawn, while the mode "Start" waits for the first frame,
    // and there the flat body drops z.
    SceneObject& early =
        Spawn(R"({"SolidBody": {}, "FlatBody": {}, "CenterOfMass": {"centerOfMassOffset": [1, 2, 3]}})");
    SceneObject& late =
        Spawn(R"({"FlatBody": {}, "CenterOfMass": {"centerOfMassOffset": [1, 2, 3], "automaticSetMode": "Start"}})");
    SceneObject& asked = Spawn(R"({"SolidBody": {}, "CenterOfMass": {"centerOfMassOffset": 4,
        "automaticSetMode": "ScriptOnly", "autoDestroyComponentAfterSet": false}})");
    EXPECT_EQ(early.Get<SolidBody>()->MassCenter(), Vec3(1, 2, 3));
    EXPECT_EQ(early.Get<FlatBody>()->MassCenter(), Vec2(0));
    EXPECT_EQ(late.Get<FlatBody>()->MassCenter(), Vec2(0));
    RunFrames();
    EXPECT_EQ(late.Get<FlatBody>()->MassCenter(), Vec2(1, 2));
    EXPECT_EQ(asked.Get<SolidBody>()->MassCenter(), Vec3(0));
    asked.Get<CenterOfMass>()->SetCenterOfMass();
    RunFrames();
    EXPECT_EQ(asked.Get<SolidBody>()->MassCenter(), Vec3(4));
    // The other two components have removed themselves after setting the centre; this one was told
    // to stay.
    EXPECT_THAT(World::Current().FindAll<CenterOfMass>(), testing::ElementsAre(asked.Get<CenterOfMass>()));
}

TEST_F(DesignAidsTest, AParticleEnteringATriggerAreaRunsTheBoundCircleLayout) {
    SceneObject& effect = Spawn(R"({
        "ParticleSystem": {"sprites": ["ui/dot"], "bursts": [{}], "speed": 5, "triggerAreas": ["Area"]},
        "ParticleSystemCallback": {"EventOnParticleTrigger": "SpawnInCircle.Spawn"},
        "SpawnInCircle": {"radius": 2, "tfList": ["A", "B", "C"]},
        "children": {"Area": {"transform": {"position": [0, 2]}, "RectCollider": {}},
                     "A": {}, "B": {"transform": {"position": [0, 7]}}, "C": {}}})");
    const auto placeOf = [&](const char* name) { return effect.FindChild(name)->GetTransform().Position(); };
    int updates = 0;
    effect.Get<ParticleSystemCallback>()->EventOnParticleUpdateJobScheduled.Add([&] { ++updates; });
    RunFrames(3);
    effect.Get<ParticleSystem>()->Play();
    RunFrames(10);
    // The three frames before Play are not counted. At a speed of 5 the particle has risen about
    // 0.83 by now, short of the area at 2, so the layout has not run yet.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(placeOf("A"), Vec3(0));
    RunSeconds(0.5);
    // Three objects on a circle of radius 2 stand 120 degrees apart in x and z: 2 * cos 120 = -1
    // and 2 * sin 120 = 1.732. Their height is kept, hence the 7 for B.
    EXPECT_TRUE(Near(placeOf("A"), Vec3(2, 0, 0)));
    EXPECT_TRUE(Near(placeOf("B"), Vec3(-1, 7, 1.732)));
    EXPECT_TRUE(Near(placeOf("C"), Vec3(-1, 0, -1.732)));
}

TEST_F(DesignAidsTest, AStopwatchReportsOnceAndOnlyIfItWasStarted) {
    log.lines.clear();
    // Neither this call without a start nor the second end below may report, and starting twice
    // still gives one line.
    SpeedTester::EndTest("load");
    SpeedTester::StartTest("load");
    SpeedTester::StartTest("load");
    SpeedTester::EndTest("load");
    SpeedTester::EndTest("load");
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::MatchesRegex("load took [0-9]+ ms")));
}

}  // namespace
