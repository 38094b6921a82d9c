/*
 * Drives interface widgets and ready-made components through simulated touches, screen changes and
 * time, then checks the events they raise or the pixels they draw. Handlers usually append words
 * to one string, so a single comparison covers which events came, how often and in what order.
 * Components are configured by the JSON they are spawned from, and handlers are attached before
 * the first touch or playback. The last part checks pooled items, using a pool that records the
 * hooks it goes through.
 */
#include "Engine/UI/Button.h"
#include "Framework/Components/ComponentTest.h"
#include "Framework/Scripts/UI/HoldClickableButton.h"
#include "Framework/Scripts/UI/Joystick.h"
#include "Framework/Scripts/UI/SwipeZone.h"
#include "Framework/Scripts/UtilsComponent/ParticleSystemCallback.h"
#include "Framework/SimplePooler/ItemSpawner.h"

namespace {

using namespace Framework;

TEST_F(ComponentTest, APressIsEitherAClickOrAHold) {
    auto& button = *SpawnWidget(R"({"rect": {"size": 200}, "HoldClickableButton": {"holdDuration": 0.5}})")
                        .Get<HoldClickableButton>();
    std::string heard;
    button.OnClicked.Add([&] { heard += "click "; });
    button.OnHoldClicked.Add([&] { heard += "hold "; });
    // A press of 0.3 seconds ends before the hold duration of 0.5 and becomes a click after the
    // release. One of 0.6 raises the hold while the finger is still down, and its release must not
    // add a click.
    for (const double seconds : {0.3, 0.6}) {
        Press(kMiddle);
        RunSeconds(seconds);
        heard += "up ";
        Release(kMiddle);
    }
    EXPECT_EQ(heard, "up click hold up ");
}

TEST_F(ComponentTest, AHeldButtonGrowsUnderTheFingerAndRepeatsWhileInteractable) {
    SceneObject& object =
        SpawnWidget(R"({"rect": {"size": 200}, "Button": {}, "HoldToScaleButton": {}, "HoldToTriggerButton": {}})");
    int clicks = 0;
    object.Get<Button>()->Clicked.Add([&] { ++clicks; });
    // The finger is never lifted in this test, so the three clicks come from holding and not from
    // an ordinary release. They all fall in the first half second, because the button ignores the
    // repeats once it isn't interactable.
    Press(kMiddle);
    RunSeconds(0.5);
    object.Get<Button>()->SetInteractable(false);
    RunSeconds(0.5);
    EXPECT_EQ(clicks, 3);
    // Leaving the button restores its size although the finger is still down, and coming back
    // enlarges it again.
    Move({10, 10});
    EXPECT_EQ(object.GetRect().LocalScale(), Vec3(1));
    Move(kMiddle);
    EXPECT_EQ(object.GetRect().LocalScale(), Vec3(1.2f));
    // Deactivating under the finger must also reset the scale, or the button would still be
    // enlarged when it is shown again.
    object.SetActive(false);
    EXPECT_EQ(object.GetRect().LocalScale(), Vec3(1));
}

TEST_F(ComponentTest, AZoneTellsSwipesFromTaps) {
    auto& zone = *SpawnWidget(R"({"rect": {"size": 200}, "SwipeZone": {}})").Get<SwipeZone>();
    std::string heard;
    zone.OnZonePressed.Add([&] { heard += "Tap "; });
    zone.OnZoneSwiped.Add([&](auto direction) { heard += EnumName(direction) + " "; });
    // Six gestures give five words: 50 pixels are too few for a swipe and too many for a tap,
    // while 5 still pass as a tap.
    for (const Vec2& way : {Vec2(0, 60), Vec2(0, -60), Vec2(-60, 0), Vec2(60, 0), Vec2(50, 0), Vec2(5, 0)}) {
        Press(kMiddle);
        // There is no movement in between, so the direction must come from the points of press and
        // release alone.
        Release(kMiddle + way);
    }
    EXPECT_EQ(heard, "Up Down Left Right Tap ");
}

TEST_F(ComponentTest, AFloatingJoystickAppearsUnderTheFingerClampsAndSnaps) {
    // The dead zone is given as -0.3 but acts as 0.3. The base is 200 wide, so an offset of 100
    // pixels from its centre is full deflection.
    SceneObject& area = SpawnWidget(R"({"rect": {"anchor": "fill"},
        "FloatingJoystick": {"background": "Base", "handle": "Knob", "deadZone": -0.3}, "children": {
        "Base": {"rect": {"anchor": "bottom-left", "size": 200}, "children": {"Knob": {"rect": {}}}}}})");
    Joystick& stick = *area.Get<Joystick>();
    SceneObject& base = *area.FindChild("Base");
    // The press brings the base to the finger, which makes (300, 400) the centre for all the
    // offsets below. Moving 28 pixels gives 0.28, still inside the dead zone.
    Press({300, 400});
    Move({328, 400});
    EXPECT_EQ(stick.Direction(), Vec2(0));
    // An offset of 150 would be 1.5, so the direction is clamped to length 1 and the knob stops at
    // 300 + 100 = 400.
    Move({450, 400});
    EXPECT_TRUE(Near(stick.Direction(), Vec2(1, 0)));
    EXPECT_TRUE(Near(CenterOf(*base.FindChild("Knob")), Vec2(400, 400)));
    stick.SetSnapX(true);
    stick.SetSnapY(true);
    // The offset (10, 60) is nearly vertical: with snapping on, the small x becomes 0 and the 0.6
    // in y becomes a full 1.
    Move({310, 460});
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    Release({310, 460});
    EXPECT_FALSE(base.IsActive());
}

TEST_F(ComponentTest, PanelsFollowTheSafeAreaOnTheChosenAxes) {
    // On a screen 1080 wide, the left inset gives 108 / 1080 = 0.1 and the right one 1 - 270 /
    // 1080 = 0.75. The other two are there to show that y keeps its full range when conformY is
    // off.
    host.SetScreenInsets({108, 100, 270, 100});
    const RectTransform& panel =
        SpawnWidget(R"({"rect": {"anchor": "fill"}, "SafeArea": {"panels": ["."], "conformY": false}})").GetRect();
    EXPECT_TRUE(Near(Vec4(panel.AnchorMin(), panel.AnchorMax()), Vec4(0.1, 0, 0.75, 1)));
}

TEST_F(ComponentTest, ACutOutIsDrawnOnlyAroundItsMask) {
    SpawnWidget(
        R"({"rect": {"size": 200}, "Mask": {}, "children": {"Shade": {"rect": {"size": 600}, "CutOutMaskUI": {}}}})");
    const Pixels frame = runtime->Capture();
    // The mask reaches 100 pixels from the middle and the shade 300. Samples at 90, 110 and 310
    // therefore fall in the hole, on the shade and beyond it; both are squares, so the diagonal
    // works with the same numbers.
    for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(-1, -1)}) {
        EXPECT_EQ(ColorAt(frame, kMiddle + way * 90.f), 0u);
        EXPECT_EQ(ColorAt(frame, kMiddle + way * 110.f), 0xFFFFFFu);
        EXPECT_EQ(ColorAt(frame, kMiddle + way * 310.f), 0u);
    }
}

TEST_F(ComponentTest, BothFrameRateOverlaysDrawInTheirCorners) {
    Spawn(R"({"FPSDisplay": {}, "FPSCounter": {"anchor": "RightBottom"}})");
    // Counts exact colour matches in a block of 170 by 60 pixels from the given corner. Blended
    // glyph edges don't match, so more than 20 hits is taken as enough to mean that text is there.
    // The frame is captured once, before the loop, so all pixels belong to the same picture.
    const auto shows = [this](Vec2 corner, unsigned color) {
        const Pixels frame = runtime->Capture();
        int count = 0;
        for (int i = 0; i < 170 * 60; ++i) count += ColorAt(frame, corner + Vec2(i % 170, i / 170)) == color;
        return count > 20;
    };
    RunSeconds(2.5);
    EXPECT_TRUE(shows({0, 1850}, 0xFFFF00));
    // The block starts at 910 because 910 + 170 is the screen width of 1080. The counter is still
    // red here and has turned green a second later, so its colour follows its measurements and
    // isn't fixed.
    EXPECT_TRUE(shows({910, 0}, 0xFF0000));
    RunSeconds(1);
    EXPECT_TRUE(shows({910, 0}, 0x00FF00));
}

TEST_F(ComponentTest, ADraggedObjectCoastsToRest) {
    const Transform& wheel = SpawnWidget(R"({"rect": {"size": 400},
        "RotateByDrag": {"axis": "Z", "rotationSpeed": 0.1, "rotationDamping": 60}})")
                                 .GetRect();
    Press(kMiddle);
    Move(kMiddle + Vec2(50, 0));
    Release(kMiddle + Vec2(50, 0));
    RunSeconds(1);
    // Dragging by 50 pixels at speed 0.1 turns the wheel by 5 degrees. With 60 frames a second, a
    // damping of 60 takes 1 degree off the step in each frame, so it coasts through 4, 3, 2 and 1
    // and stops at 15.
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 5 + 4 + 3 + 2 + 1, 1e-2);
}

TEST_F(ComponentTest, ABoundCameraAdaptsToTheScreenUnlessNoClassFits) {
    for (const auto& [height, size] : {std::pair(2100, 11.8125f), {1250, 5.f}}) {
        // The size is set before the camera is spawned, so that the component finds the new screen
        // when it starts.
        host.SetScreenSize({1000, height});
        const SceneObject& object = Spawn(R"({"Camera": {"orthographicSize": 5},
            "AdaptiveResolution": {"OnAdaptOrthoSize": "Camera.SetOrthographicSize"}})");
        // At 2100 by 1000 the result divided by the aspect is 11.8125 / 2.1 = 5.625, the half
        // width of the view. At 1250 no class fits, the event isn't raised and the camera keeps
        // its own 5.
        EXPECT_NEAR(object.Get<Camera>()->OrthographicSize(), size, 1e-4);
    }
}

TEST_F(ComponentTest, ParticlesReportCollisionsButOnlyTheirFirstStop) {
    // The obstacle is 2 above the emitter, so a particle with speed 5 gets there within 0.4
    // seconds, well inside each playing time of 1.5.
    Spawn(R"({"transform": {"position": [0, 2]}, "RectCollider": {}})");
    SceneObject& effect = Spawn(R"({"ParticleSystemCallback": {}, "ParticleSystem": {"sprites": ["ui/dot"],
        "bursts": [{}], "speed": 5, "collidesWith": {"value": 1}}})");
    std::string heard;
    effect.Get<ParticleSystemCallback>()->EventOnParticleCollision.Add([&](auto) { heard += "hit "; });
    effect.Get<ParticleSystemCallback>()->EventOnParticleSystemStopped.Add([&] { heard += "stop "; });
    for (int play = 0; play < 2; ++play) {
        effect.Get<ParticleSystem>()->Play();
        RunSeconds(1.5);
    }
    // The second run is reported as a hit but not as a stop.
    EXPECT_EQ(heard, "hit stop hit ");
}

TEST_F(ComponentTest, ASpawnerReusesItsStoredItem) {
    auto& spawner =
        *Spawn(R"({"ItemSpawner": {"itemPrefab": "Model"}, "children": {"Model": {"Item": {}}}})").Get<ItemSpawner>();
    // The spawner has not yet had a frame to prepare its pool, so asking this early is an error;
    // after one frame an inactive copy is waiting.
    EXPECT_THROW(spawner.Get(), OperationError);
    RunFrames();
    // The search also returns inactive items. The model itself comes first, so the last entry is
    // the stored copy.
    const Handle<Item> stored = World::Current().FindAll<Item>().back();
    EXPECT_FALSE(stored->Owner().IsActive());
    EXPECT_EQ(&spawner.Get(), stored.Get());
}

/// Notes which hooks its pool calls.
class NotingPooler : public PoolerBase<Item> {
public:
    void Start(Handle<Item> prefab) { InitPool(std::move(prefab), 1, 1, true); }

    std::string calls;

protected:
    // Both hooks note their word and then hand over to the base, so the pool behaves as usual
    // while the order is recorded.
    void ReleaseSetup(Item& obj) override {
        calls += "put away ";
        PoolerBase::ReleaseSetup(obj);
    }
    void DestroySetup(Item& obj) override {
        calls += "destroy ";
        PoolerBase::DestroySetup(obj);
    }

    BOOST_DESCRIBE_CLASS(NotingPooler, (PoolerBase<Item>), (), (), ())
};

TEST_F(ComponentTest, AnItemGivenBackToAFullPoolIsDestroyedWithoutBeingPutAway) {
    SceneObject& object = Spawn(R"({"children": {"Model": {"Item": {}}}})");
    auto& pooler = object.Add<NotingPooler>();
    // The pool may store one item. Both items are taken before either is returned, so the second
    // release finds that place filled: the item goes straight to destruction and skips the hook
    // for storing.
    pooler.Start(object.FindChild("Model")->Get<Item>());
    Item& first = pooler.Get();
    Item& second = pooler.Get();
    pooler.Release(first);
    pooler.Release(second);
    // Destroyed objects leave the world with the frame, so counting before this would still find
    // the second item.
    RunFrames();
    EXPECT_EQ(pooler.calls, "put away destroy ");
    EXPECT_EQ(World::Current().FindAll<Item>().size(), 2) << "The model and the stored copy";
}

}  // namespace
