/*
 * Tests small helpers for transforms, sprites, timing, ray casts, scrolling, scene loading, text
 * and enums. Those that touch the world spawn their objects from JSON, call the helper and, where
 * the effect is delayed, run frames or seconds before looking; pure conversions are compared
 * directly. Several inputs are chosen so that a plausible but wrong implementation gives a
 * different answer, so changing a number can quietly empty a check of its meaning.
 */
#include <filesystem>
#include <fstream>

#include "Framework/Components/ComponentTest.h"
#include "Framework/Scripts/Attributes/FieldAttributes.h"
#include "Framework/Scripts/Attributes/Ranged.h"
#include "Framework/Scripts/Extensions/AnimatorExtension.h"
#include "Framework/Scripts/Extensions/ComponentExtension.h"
#include "Framework/Scripts/Extensions/RectExtension.h"
#include "Framework/Scripts/Extensions/RigidbodyExtention.h"
#include "Framework/Scripts/Extensions/ScrollRectExtension.h"
#include "Framework/Scripts/Extensions/SpriteRendererExtension.h"
#include "Framework/Scripts/Extensions/TranformExtension.h"
#include "Framework/Scripts/Helper/Define.h"
#include "Framework/Scripts/Helper/EnumHelper.h"
#include "Framework/Scripts/Helper/LayerMaskHelper.h"
#include "Framework/Scripts/Helper/Logger.h"
#include "Framework/Scripts/Helper/SceneUtils.h"
#include "Framework/Scripts/Helper/SpeedTester.h"
#include "Framework/Scripts/Helper/StandardShaderUtils.h"
#include "Framework/Scripts/Helper/TimeUtilities.h"
#include "Framework/Scripts/Helper/TimeUtils.h"
#include "_Game/Scripts/Utility/AppearanceUtility.h"
#include "_Game/Scripts/Utility/MotionUtility.h"
#include "_Game/Scripts/Utility/SceneUtility.h"
#include "_Game/Scripts/Utility/TimingUtility.h"

namespace {

using namespace Framework;
using testing::ElementsAre;
using SceneHelpersTest = ComponentTest;

TEST_F(SceneHelpersTest, AxisSettersAndSearchesReachTheRightPlace) {
    using namespace TranformExtension;
    // The names differ only in case and depth: GUN sits below A, and Gun is a direct child that
    // comes after A.
    SceneObject& top = Spawn(R"({"SolidBody": {}, "children": {"A": {"children": {"GUN": {}}}, "Gun": {}}})");
    Transform& tf = top.GetTransform();
    // X is set through the body and y through the transform, so the combined result (1, 2 + 0.5,
    // 0) also shows that neither write undoes the other.
    RigidbodyExtention::SetPosX(*top.Get<SolidBody>(), 1);
    SetLocalPosY(tf, 2);
    AddPosY(tf, 0.5f);
    EXPECT_EQ(tf.Position(), Vec3(1, 2.5, 0));
    // Breadth first looks through the direct children before going deeper and meets Gun; depth
    // first goes down into A and meets GUN.
    EXPECT_EQ(FindDeepChildBFS(tf, "gun", EStringMatchType::Exactly_IgnoreCase)->Owner().Name(), "Gun");
    EXPECT_EQ(FindDeepChildDFS(tf, "gun", EStringMatchType::Exactly_IgnoreCase)->Owner().Name(), "GUN");
    // Contains respects case, so "un" matches Gun and not A. The count is read a frame later, when
    // the removal has taken effect, and leaves out GUN because it isn't a direct child.
    DestroyAllChildren(tf, nullptr, "un", EStringMatchType::Contains);
    RunFrames();
    EXPECT_EQ(GetChildCount(tf, true), 1);
}

TEST_F(SceneHelpersTest, ACopyTakesPropertiesButNotPrivateFields) {
    auto& original = *Spawn(R"({"SpriteRenderer": {"color": "#FF0000", "order": 3}})").Get<SpriteRenderer>();
    SceneObject& other = Spawn("{}");
    const SpriteRenderer& copy = ComponentExtension::CopyComponent(original, other);
    EXPECT_EQ(copy.GetColor(), original.GetColor());
    // The order of 3 is held in a private field without a property, so the copy keeps the default
    // 0, while the colour travels through its property.
    EXPECT_EQ(copy.Order(), 0);
    // Copying again onto the same object reuses the component that is already there instead of
    // adding a second one.
    EXPECT_EQ(&ComponentExtension::CopyComponent(original, other), &copy);
}

TEST_F(SceneHelpersTest, AFittedSpriteFadesAcrossTheWholeView) {
    const Camera& camera = *Spawn(R"({"transform": {"position": [0, 0, -10]}, "Camera": {}})").Get<Camera>();
    auto& sprite = *Spawn(R"({"SpriteRenderer": {"sprite": "ui/dot"}})").Get<SpriteRenderer>();
    // A white texture leaves the tint unchanged when the two are multiplied, so the captured pixel
    // shows exactly the colour that the fade has reached.
    Sprite white(host.GetPorts().renderer.CreateTexture({{1, 1}, {255, 255, 255, 255}}));
    FrameWorkUtility::ChangeTextureProp(sprite, &white);
    SpriteRendererExtension::FitCamera(sprite, camera);
    FrameWorkUtility::LerpColor(sprite, sprite, kBlack, {0, 0, 1, 1}, 0.5);
    RunSeconds(0.6);
    // The pixel close to the corner proves that the sprite covers the view up to its edges; one in
    // the middle would be blue even without the fit.
    EXPECT_EQ(ColorAt(runtime->Capture(), {5, 5}), 0x0000FFu);
    EXPECT_TRUE(FrameWorkUtility::IsObjectVisible(camera, sprite));
}

TEST_F(SceneHelpersTest, TimedHelpersArriveAndEndWithTheirComponent) {
    RectTransform& bar = Spawn(R"({"rect": {"size": 10}})").GetRect();
    Transform& target = Spawn(R"({"transform": {"position": [5, 0]}})").GetTransform();
    int calls = 0;
    FrameWorkUtility::InSecondsInterval(bar, 1, 0.5, [&] { ++calls; });
    // Full width 300 at progress 0.5 gives 150, and the height of 10 is left alone.
    FrameWorkUtility::DOProgress(bar, 300, 0.5, &bar, 1);
    FrameWorkUtility::SmoothLookAtInSeconds(bar, bar, target, 0, 1);
    RunSeconds(2.2);
    // Disabling the component has to stop its repeating action. The extra second is long enough
    // for another repeat, which would raise the count above 2.
    bar.SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(bar.SizeDelta(), Vec2(150, 10));
    // The target lies along positive x from the bar, so the forward axis (0, 0, 1) must end up as
    // (1, 0, 0).
    EXPECT_TRUE(Near(bar.Rotation() * Vec3(0, 0, 1), Vec3(1, 0, 0)));
}

TEST_F(SceneHelpersTest, AFanKeepsEachColliderOnceAndAPlaneFacingBackHasASize) {
    Spawn(R"({"transform": {"position": [0, 2]}, "RectCollider": {"size": [9, 1]}})");
    // The list starts with three blank entries to show that earlier contents are replaced, not
    // added to.
    std::vector<RayHit> hits(3);
    // The rays fan out from the origin towards points between (0, 4) and (1, 4), and all of them
    // cross the same collider. One hit remains, from the first ray: the box is 1 high around y =
    // 2, so its lower edge is at 1.5.
    FrameWorkUtility::MutipleRayCastAll(&hits, {}, {0, 4}, {1, 4}, 0.25, -1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(Near(hits[0].point, Vec2(0, 1.5)));
    // The normal lies along the z axis, where a cross product with that same axis would be zero
    // and shrink the plane to a point. A first corner 2 away from the centre, the length of the
    // normal, rules that out.
    FrameWorkUtility::DrawPlane({0, 0, -2}, {});
    EXPECT_EQ(glm::length(DebugLines::Current().Lines().at(0).from), 2);
}

TEST_F(SceneHelpersTest, FocusingCentresAnItem) {
    // The content is 600 taller than the view, which leaves 300 of travel to either side of the
    // centre. A row 120 off centre can therefore reach the middle without running into the end.
    auto& view = *SpawnWidget(R"({"rect": {"size": 400}, "ScrollView": {"content": "Rows"}, "children": {
        "Rows": {"rect": {"size": [400, 1000]}, "children": {"Row": {"rect": {"position": [0, 120]}}}}}})")
                      .Get<ScrollView>();
    const SceneObject& row = *view.Content()->Owner().FindChild("Row");
    ScrollRectExtension::FocusOnItem(view, row.GetRect());
    EXPECT_TRUE(Near(CenterOf(row), kMiddle));
}

TEST_F(SceneHelpersTest, ScenesAreAddedActivatedAndUnloaded) {
    const auto assets = dataFolder.Path() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes/Extra.json") << R"({"children": {"Thing": {}}})";
    Relaunch(assets);
    Component& runner = Spawn("{}").GetTransform();
    std::string active;
    const Action note = [&] { active += World::Current().ActiveScene().Name() + " "; };
    // The refused name is logged and its callback is not run, so the string holds just the names
    // noted after the load and the unload of Extra.
    runner.StartRoutine(SceneUtils::CRLoadSceneAsync("", true, true, note));
    runner.StartRoutine(SceneUtils::CRLoadSceneAsync("Extra", true, true, note));
    RunFrames(4);
    // Removing the active scene makes the remaining one, Test, active again before the callback
    // reads the name. The runner lives on because Extra was added beside its scene.
    runner.StartRoutine(SceneUtils::CRUnloadSceneAsync("Extra", note));
    RunFrames(2);
    EXPECT_EQ(active, "Extra Test ");
    EXPECT_THAT(log.lines, testing::Contains("Invalid sceneName: "));
}

TEST_F(SceneHelpersTest, TextsAreWrittenAndRead) {
    // Digits stay attached to the capitals that follow them, and a run of capitals is split before
    // the letter that begins the next word, here the P of Parser.
    EXPECT_EQ(StringExtension::SplitCamelCase("level2HTMLParser"), "Level 2HTML Parser");
    EXPECT_EQ(StringExtension::TryParseToFloat(" -1.5e2 "), -150);
    // The whole day is dropped, and 3659.9996 seconds are rounded before they are split, giving
    // 3660: one hour, one minute and no seconds. Rounding the seconds alone could show 60.
    EXPECT_EQ(TimeUtils::SecondsToTimeString(86400 + 3659.9996), "01:01:00");
    // A channel of 0.5 is 127.5 on the byte scale and rounds up to 128, which is 80 in
    // hexadecimal.
    EXPECT_EQ(Logger::FormatMessage(42, &Spawn("{}"), Color{1, 0.5, 0}), "<color=#FF8000>[Subject] 42</color>");
    EXPECT_THAT(ConditionalFieldAttribute("mode", false, "on", 2).compareValues, ElementsAre("ON", "2"));
    for (const char* text : {"1970-01-02T13:00:00", "1/2/1970 1:00 PM", "January 2, 1970 13:00"}) {
        // One day and 13 hours make 37 hours. All three spellings are read as UTC, and the slashed
        // one puts the month first.
        EXPECT_EQ(TimeUtilities::ConvertTimeString(text).UnixSeconds(), 37 * 3600) << text;
    }
    // The date has a valid form but names a day that doesn't exist; it is refused instead of
    // rolling over into March.
    EXPECT_THROW(TimeUtilities::ConvertTimeString("1970-02-30"), ArgumentError);
}

// The macro defines the enum along with the description that lets its names be listed, and it has
// to stand at namespace scope because such code can't go inside a function.
BOOST_DEFINE_ENUM_CLASS(Side, Left, Right)

TEST_F(SceneHelpersTest, SmallValuesConvert) {
    // A mask has 32 bits, so 37 wraps round to 37 - 32 = 5, the UI layer, and the unknown name
    // ends up as layer 31 instead of being skipped.
    EXPECT_EQ(LayerMaskHelper::Create({Define::Layer::UI, "Unknown"}), LayerMaskHelper::Create({37, 31}));
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyString<Side>().at("Right"), 1);
    // The fraction is clamped to 1; without that, 2 + 2 * 1.5 would give 5, outside the range.
    EXPECT_EQ(RangedExtensions::LerpFromRange(RangedInt(2, 4), 1.5), 4);
    // The first rectangle ends at x = 1, exactly where the second begins, so touching edges count
    // as an intersection.
    EXPECT_TRUE(RectExtension::Intersects({0, 0, 1, 1}, {1, 0, 1, 1}));
    Material material;
    StandardShaderUtils::ChangeRenderMode(material, StandardShaderUtils::BlendMode::Cutout);
    // Switching from Cutout must take that mode's keyword away again, since the list may hold only
    // the one for Fade.
    StandardShaderUtils::ChangeRenderMode(material, StandardShaderUtils::BlendMode::Fade);
    EXPECT_THAT(material.keywords, ElementsAre("_ALPHABLEND_ON"));
    // The fallback of -1 tells a property that was set to 0 from one that was never written.
    EXPECT_EQ(material.properties.Get("_ZWrite", -1), 0);
}

}  // namespace
