/*
 * Exercises helpers that act on scene objects: small objects are spawned from JSON text, a helper
 * is called on them and the resulting state is read back. Effects that take time are stepped with
 * RunSeconds or RunFrames, and the checks between the steps pin down when something happens as
 * well as what happens. The fixture supplies the running world, the data folder and the log;
 * aliasing it gives these tests a suite name of their own while they share the same setup.
 */
#include <filesystem>
#include <fstream>

#include "Framework/Components/ComponentTest.h"
#include "Framework/Scripts/Extensions/AnimatorExtension.h"
#include "Framework/Scripts/Extensions/ImageExtension.h"
#include "Framework/Scripts/Helper/SceneUtils.h"
#include "Framework/Scripts/UtilsComponent/Invoker.h"
#include "_Game/Scripts/Utility/AppearanceUtility.h"
#include "_Game/Scripts/Utility/MotionUtility.h"
#include "_Game/Scripts/Utility/SceneUtility.h"
#include "_Game/Scripts/Utility/TimingUtility.h"

namespace {

using namespace Framework;
using ObjectHelpersTest = ComponentTest;

TEST_F(ObjectHelpersTest, PoseTweensWaitAndThenReachThePoseThatTheTargetHadAtTheCall) {
    // The expected pose comes from this nesting: the parent at (10, 0) is turned by 90 degrees, so
    // the child's local offset (2, 0) points up and lands at (10, 2) in the world. The two
    // rotations add up to 180 degrees, which turns the x axis into (-1, 0, 0).
    SceneObject& top = Spawn(R"({"transform": {"position": [10, 0], "rotation": 90},
        "children": {"Target": {"transform": {"position": [2, 0], "rotation": 90}}}})");
    Transform& target = top.FindChild("Target")->GetTransform();
    Transform& world = Spawn("{}").GetTransform();
    // This object shares the target's parent, so copying the target's local pose must bring it to
    // the same world pose as the object that is moved in world space.
    Transform& local = Spawn("{}", &top).GetTransform();
    int completions = 0;
    FrameWorkUtility::DoTransform(world, target, 0.5, 0.5, [&] { ++completions; });
    FrameWorkUtility::DoLocalTransform(local, target, 0.5);
    // Moving the target after both calls shows that the goal is captured at the call; a tween that
    // kept reading the target would end at the origin.
    target.SetPosition({});
    // Wait and movement take 0.5 seconds each. At 0.4 nothing has moved, at 0.9 the movement is
    // still under way, and at 1.1 it has ended and the callback has run exactly once.
    RunSeconds(0.4);
    EXPECT_EQ(world.Position(), Vec3(0));
    RunSeconds(0.5);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.2);
    EXPECT_EQ(completions, 1);
    for (const Transform* moved : {&world, &local}) {
        EXPECT_TRUE(Near(moved->Position(), Vec3(10, 2, 0)));
        EXPECT_TRUE(Near(moved->Rotation() * Vec3(1, 0, 0), Vec3(-1, 0, 0)));
    }
}

TEST_F(ObjectHelpersTest, ASecondPunchStartsFromWhereTheFirstStood) {
    Transform& tf = Spawn("{}").GetTransform();
    // A null transform must be accepted quietly, since this call has no check around it and a
    // crash would end the test.
    FrameWorkUtility::DOPunchScaleEff(nullptr);
    FrameWorkUtility::DOPunchScaleEff(&tf);
    RunFrames(3);
    EXPECT_TRUE(Near(tf.LocalScale(), Vec3(1.17)));
    // The second punch begins while the first has the scale at 1.17, and it takes that value as
    // its base. Three frames later the scale is 1.17 + 0.5 = 1.67, and after seven more it settles
    // back at 1.17, not at the original 1.
    FrameWorkUtility::DOPunchScaleEff(&tf, 0.5);
    RunFrames(3);
    EXPECT_TRUE(Near(tf.LocalScale(), Vec3(1.67)));
    RunFrames(7);
    EXPECT_TRUE(Near(tf.LocalScale(), Vec3(1.17)));
}

TEST_F(ObjectHelpersTest, CallbacksComeAfterTheirFramesAndPhysicsSteps) {
    using namespace FrameWorkUtility;
    Component& self = Spawn("{}").GetTransform();
    std::string heard;
    // Each action holds a reference to the shared string but its own copy of the word pointer, so
    // it stays valid after this lambda returns; the words are literals and outlive it.
    const auto say = [&](const char* word) -> Action { return [&heard, word] { heard += word; }; };
    // A count of zero or less runs the action during the call itself, which is why both words come
    // before the first frame number.
    InUpdates(self, 0, say("now "));
    InFixedUpdates(self, -1, say("too "));
    OnEndOfFrame(self, say("end "));
    OnUpdate(self, say("next "));
    InUpdates(self, 3, say("third "));
    // Physics steps don't line up with frames: the first one falls in frame 2 and the third in
    // frame 4, so these words appear later than frame counts of 1 and 3 would suggest.
    OnFixedUpdate(self, say("step "));
    InFixedUpdates(self, 3, say("steps "));
    InSeconds(self, 0.075f, say("time "));
    // An empty action must be tolerated when its turn comes; it adds nothing to the string.
    InFixedUpdates(self, 1, {});
    for (int frame = 1; frame <= 6; ++frame) {
        heard += std::to_string(frame) + ":";
        RunFrames();
    }
    EXPECT_EQ(heard, "now too 1:next end 2:step 3:third 4:steps 5:time 6:");
}

TEST_F(ObjectHelpersTest, ScenesLoadByNumberAndMarkedObjectsSurviveThem) {
    const auto assets = dataFolder.Path() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "data");
    // The position in this list is the scene's number, so First is 0 and Second is 1. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // relaunch reads it.
    std::ofstream(assets / "data/Scenes.json") << R"({"SceneList": {"names": ["First", "Second"]}})";
    for (const char* file : {"First.json", "Second.json"})
        std::ofstream(assets / "scenes" / file) << R"({"children": {"Thing": {}}})";
    Relaunch(assets);
    // Both objects are spawned after the relaunch. The handles let the test ask later whether an
    // object still exists, which a plain reference could not tell.
    const Handle<SceneObject> ordinary = &Spawn("{}");
    const Handle<Invoker> runner = Spawn(R"({"DontDestroyOnLoad": {}, "Invoker": {}})").Get<Invoker>();
    std::string active;
    const Action note = [&] { active += World::Current().ActiveScene().Name() + " "; };
    const auto run = [&](Routine routine) {
        Invoker::Instance()->StartRoutine(std::move(routine));
        // Four frames let one routine finish before the next begins, so the names are noted in
        // call order.
        RunFrames(4);
    };
    // A load that isn't additive replaces what was there: the ordinary object is gone, while the
    // marked one survives and remains the Invoker instance that runs the later routines.
    run(SceneUtils::CRLoadSceneAsync(1, false, false, note));
    EXPECT_FALSE(ordinary);
    EXPECT_EQ(Invoker::Instance(), runner);
    // An additive load brings First in beside Second without making it active, so the noted name
    // is still Second.
    run(SceneUtils::CRLoadSceneAsync(0, true, false, note));
    EXPECT_TRUE(World::Current().FindScene("First"));
    // Number 2 is past the end of the list and is reported in the log. Five routines leave only
    // four names, so one of them ends without calling back.
    run(SceneUtils::CRLoadSceneAsync(2, false, false, note));
    run(SceneUtils::CRUnloadSceneAsync(2, note));
    run(SceneUtils::CRUnloadSceneAsync(1, note));
    EXPECT_EQ(active, "Second Second Second First ");
    EXPECT_THAT(log.lines, testing::Contains("There is no scene 2."));
}

TEST_F(ObjectHelpersTest, ClipsAreFoundInAnyCaseButParametersOnlyExactly) {
    using namespace AnimatorExtension;
    using enum AnimationParameter::Kind;
    Animator& animator = *Spawn(R"({"Animator": {}})").Get<Animator>();
    // Without a controller there are no clips to search, and the helper throws rather than
    // answering false.
    EXPECT_THROW(ContainsAnimation(animator, "Fire"), NullReferenceError);
    AnimationClip fire, namesake;
    fire.name = namesake.name = "Fire";
    AnimationSet set;
    set.clips = {&fire};
    set.parameters = {{"Shoot", Trigger}};
    animator.SetController(&set);
    EXPECT_TRUE(HasParameterOfType(animator, "Shoot", Trigger));
    EXPECT_FALSE(HasParameterOfType(animator, "shoot", Trigger));
    EXPECT_FALSE(HasParameterOfType(animator, "Shoot", Switch));
    Handle<AnimationClip> found;
    EXPECT_TRUE(TryGetAnimation(animator, "FIRE", found));
    EXPECT_TRUE(ContainsAnimation(animator, found));
    // Lookup by handle compares the clip itself, so another clip with the same name doesn't count.
    EXPECT_FALSE(ContainsAnimation(animator, &namesake));
    // A failed search also clears the result, so the clip found earlier doesn't linger in it.
    EXPECT_FALSE(TryGetAnimation(animator, "Reload", found));
    EXPECT_FALSE(found);
}

TEST_F(ObjectHelpersTest, RectsAreInsetAndImagesKeepTheirSpritesShape) {
    SceneObject& widget = SpawnWidget(R"({"rect": {"anchor": "top-left", "position": 30, "scale": 2}, "Image": {}})");
    RectTransform& rect = widget.GetRect();
    // Stretching has to discard the position of 30 and the scale of 2 from the JSON, or the insets
    // set next would not match screen pixels.
    RectTransformExtension::StretchFullParent(rect);
    RectTransformExtension::SetLeft(rect, 10);
    RectTransformExtension::SetRight(rect, 20);
    RectTransformExtension::SetTop(rect, 30);
    RectTransformExtension::SetBottom(rect, 40);
    Image& image = *widget.Get<Image>();
    // With no sprite there is no shape to keep, so this call must leave the insets alone. On the
    // 1080 by 1920 screen they give x from 10 to 1080 - 20 = 1060 and y from 40 to 1920 - 30 =
    // 1890.
    ImageExtension::SetSizeByWidth(image, 300);
    RunFrames();
    EXPECT_TRUE(Near(Vec4(rect.ScreenBounds().Min(), rect.ScreenBounds().Max()), Vec4(10, 40, 1060, 1890)));

    // The texture is 2 by 1 pixels, so a width of 300 gives a height of 150, and a height of 100
    // gives a width of 200.
    Sprite wide(host.GetPorts().renderer.CreateTexture({{2, 1}, {0, 0, 0, 0, 0, 0, 0, 0}}));
    image.SetSprite(&wide);
    ImageExtension::SetSizeByWidth(image, 300);
    EXPECT_EQ(rect.SizeDelta(), Vec2(300, 150));
    ImageExtension::SetSizeByHeight(image, 100);
    EXPECT_EQ(rect.SizeDelta(), Vec2(200, 100));
}

TEST_F(ObjectHelpersTest, LayersReachTheWholeTreeButSwitchesOnlyTheChildren) {
    SceneObject& top = Spawn(R"({"children": {"Child": {"children": {"Leaf": {}}}}})");
    const SceneObject& leaf = *top.FindChild("Child")->FindChild("Leaf");
    GameObjectExtension::SetLayerRecursively(top, 5);
    // Only the direct child is switched off. The leaf keeps its own active flag and is inactive
    // merely because its parent is.
    GameObjectExtension::SetActiveChilds(top, false);
    EXPECT_EQ(leaf.Layer(), 5);
    EXPECT_TRUE(top.IsActive() && leaf.IsActive());
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    EXPECT_FALSE(GameObjectExtension::IsPrefab(top));
    // An object built through Resources belongs to no scene, unlike the spawned one, and that is
    // what marks it as a prefab here.
    EXPECT_TRUE(GameObjectExtension::IsPrefab(*Resources::Current().BuildFromText("Model", "{}")));
}

TEST_F(ObjectHelpersTest, ACameraSeesPointsAndMeshesInFrontOfIt) {
    using namespace FrameWorkUtility;
    const Camera& camera = *Spawn(R"({"transform": {"position": [0, 0, -10]}, "Camera": {}})").Get<Camera>();
    // The upper edge of the view lies at y = 10 and still counts as visible. The point at z = -11
    // is behind the camera, which stands at -10.
    EXPECT_TRUE(IsVisible(camera, {0, 10, 0}));
    EXPECT_FALSE(IsVisible(camera, {0, 10.1, 0}));
    EXPECT_FALSE(IsVisible(camera, {0, 0, -11}));
    auto& visual = *Spawn(R"({"transform": {"position": [0, 12]}, "MeshVisual": {}})").Get<MeshVisual>();
    EXPECT_FALSE(IsObjectVisible(camera, visual));
    Mesh mesh;
    // The object's origin at y = 12 is out of view, but the second vertex reaches down to 12 - 3 =
    // 9. Visibility therefore has to depend on the mesh's extent, and without a mesh there is
    // nothing to see.
    mesh.vertices = {{0, 0, 0}, {1, -3, 0}};
    ChangeMesh(visual, &mesh);
    EXPECT_TRUE(IsObjectVisible(camera, visual));
    EXPECT_THROW(ChangeMaterial(visual, {}, 1), IndexError);
}

}  // namespace
