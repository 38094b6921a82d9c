/*
 * Checks touch handling, scrolling, layout, text sizing and drawing through the whole engine:
 * widgets are spawned from JSON, pointer input is sent, and the tests read either the widgets'
 * state or the colours of a captured frame. Touch events are gathered in one string, `heard`, so
 * that a single comparison covers which areas were called and in what order. Places are in screen
 * pixels with y pointing up.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTest.h"

namespace {

const Vec2 kMiddle(540, 960);

class WidgetTest : public EngineTest {
protected:
    /// A touch area in the middle of the screen that writes what happens to it into `heard`.
    SceneObject& SpawnArea(const std::string& name) {
        SceneObject& object = SpawnWidget(R"({"rect": {"size": 200}, "CanvasGroup": {}, "TouchArea": {}})");
        Listen(*object.Get<TouchArea>(), name);
        return object;
    }

    void Listen(TouchArea& area, const std::string& name) {
        // The capture copies the name, which the listener needs long after this call has returned.
        area.Pressed.Add([=, this] { heard += name + "-press "; });
        area.Released.Add([=, this] { heard += name + "-release "; });
        area.Clicked.Add([=, this] { heard += name + "-click "; });
    }

    std::string heard;
};

TEST_F(WidgetTest, TheTopmostTakesThePressAndKeepsItsReleaseWhenHidden) {
    SpawnArea("low");
    SceneObject& top = SpawnArea("top");
    Press(kMiddle);
    // Finger 0 still holds the top area when it stops blocking, so finger 1 reaches the low one
    // and makes a full tap there. Hiding the top area does not take finger 0 from it: it hears the
    // release, but no click.
    top.Get<CanvasGroup>()->SetBlocksPointers(false);
    Tap(kMiddle, 1);
    top.SetActive(false);
    Release(kMiddle);
    EXPECT_EQ(heard, "top-press low-press low-release low-click top-release ");
}

TEST_F(WidgetTest, APauseReleasesEveryFingerWithoutAClick) {
    SpawnArea("a");
    Press(kMiddle, 0);
    Press(kMiddle, 1);
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    // The pause has already let go of this finger, so its real release must add nothing.
    Release(kMiddle, 0);
    EXPECT_EQ(heard, "a-press a-press a-release a-release ");
}

TEST_F(WidgetTest, AToggleLooksPressedSwitchesAndIgnoresTapsWhileDisabled) {
    Toggle& toggle = *SpawnWidget(R"({"rect": {"size": 200}, "Image": {}, "Toggle": {}})").Get<Toggle>();
    Press(kMiddle);
    EXPECT_EQ(ColorAt(runtime->Capture(), kMiddle), 0xCCCCCCu);
    Release(kMiddle);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetInteractable(false);
    Tap(kMiddle);
    EXPECT_TRUE(toggle.IsOn());
    // Colours are compared as whole numbers, so the red byte weighs most: a result below this
    // limit has a red of at most 0x80.
    EXPECT_LT(ColorAt(runtime->Capture(), kMiddle), 0x808080u);
}

TEST_F(WidgetTest, DraggingAListScrollsItWithInertiaAndCancelsTheClick) {
    // The rows take 500 + 20 + 1080 = 1600 pixels, since the inactive one gets neither room nor
    // spacing. The view shows 600, which leaves 1000 to scroll, so a drag of 100 moves the
    // position from 1 to 0.9. Inertia then has to carry it below 0.8.
    SceneObject& list = SpawnWidget(R"({"rect": {"size": [400, 600]}, "ScrollView": {"content": "Rows"}, "children": {
        "Rows": {"rect": {"anchor": "top"}, "VerticalLayout": {"spacing": 20}, "children": {
            "First": {"rect": {"size": [400, 500]}, "TouchArea": {}},
            "Hidden": {"active": false, "rect": {"size": 400}},
            "Last": {"rect": {"size": [400, 1080]}, "Image": {"color": "#FF0000"}}}}}})");
    ScrollView& view = *list.Get<ScrollView>();
    Listen(*view.Content()->Owner().FindChild("First")->Get<TouchArea>(), "row");
    Press(kMiddle);
    Move(kMiddle + Vec2(0, 100));
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.9f);
    Release(kMiddle + Vec2(0, 100));
    RunSeconds(1);
    EXPECT_EQ(heard, "row-press row-release ");
    EXPECT_LT(view.NormalizedPosition().y, 0.8f);

    runtime->Send({PointerInput::Kind::Wheel, 0, kMiddle, -100});
    RunFrames();
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0);
    const Pixels frame = runtime->Capture();
    // The view reaches 300 pixels above the middle, so the last row shows at 290 and is cut off at
    // 310.
    EXPECT_EQ(ColorAt(frame, kMiddle + Vec2(0, 290)), 0xFF0000u);
    EXPECT_EQ(ColorAt(frame, kMiddle + Vec2(0, 310)), 0u);
}

TEST_F(WidgetTest, LayoutsFollowTheScreensShape) {
    const SceneObject& bar = SpawnWidget(R"({"rect": {"anchor": "fill", "inset": [100, 200, 0, 0]},
        "Image": {"fillAmount": 0.5, "fillOrigin": "Bottom"}})");
    // At half the width of 1080 everything is scaled by 0.5: the insets of 100 on the left and 200
    // at the top become 50 and 100, which leaves 490 by 1100. Filling half from the bottom ends at
    // 550, between the two points checked.
    host.SetScreenSize({540, 1200});
    RunFrames();
    EXPECT_EQ(bar.GetRect().ScreenBounds(), (Rect{50, 0, 490, 1100}));
    const Pixels frame = runtime->Capture();
    EXPECT_EQ(ColorAt(frame, {300, 540}), 0xFFFFFFu);
    EXPECT_EQ(ColorAt(frame, {300, 560}), 0u);
}

TEST_F(WidgetTest, LabelsOfAGroupShareTheLargestSizeAtWhichEachFits) {
    const SceneObject& group = SpawnWidget(R"({"rect": {"size": [300, 200]},
        "TextSizeGroup": {"labels": ["Short", "Long"]}, "children": {
        "Short": {"rect": {"size": [300, 100]}, "Text": {"text": "toys", "size": 40, "wrap": "None"}},
        "Long": {"rect": {"size": [300, 100]}, "Text": {"text": "toys toys toys toys", "size": 40, "wrap": "None"}}}})");
    const Text& shortLabel = *group.FindChild("Short")->Get<Text>();
    Text& longLabel = *group.FindChild("Long")->Get<Text>();
    RunFrames();
    EXPECT_LT(longLabel.Typeset().fontSize, 40);
    EXPECT_TRUE(longLabel.Typeset().fits);
    EXPECT_EQ(shortLabel.Typeset().fontSize, longLabel.Typeset().fontSize);

    // With a shorter text the group must grow back to the full size, so the shared size cannot be
    // derived from the one used before.
    longLabel.SetText("toy");
    RunFrames();
    EXPECT_EQ(shortLabel.Typeset().fontSize, 40);
}

TEST_F(WidgetTest, TheCameraDrawsSortedSpritesAndParticlesUntilTheyFade) {
    SceneObject& stage = Spawn(R"({"Camera": {"orthographicSize": 5}, "children": {
        "Front": {"transform": {"position": [1, 2]}, "SpriteRenderer": {"sprite": "ui/round-fill", "color": "#0000FF", "order": 1}},
        "Back": {"transform": {"position": [1, 2]}, "SpriteRenderer": {"sprite": "ui/round-fill", "color": "#00FF00"}},
        "Puff": {"transform": {"position": [1, 2]}, "ParticleSystem": {"sprites": ["ui/round-fill"], "order": 2,
            "blend": "Additive", "startColor": "#FF0000", "lifetime": 0.5, "bursts": [{"count": 1}]}}}})");
    // Half the height, 960 pixels, shows 5 units, so a unit is 192 pixels and (1, 2) lies at (192,
    // 384) from the middle. Blue covers green by its higher order, and the additive red on top
    // gives 0xFF00FF.
    const Vec2 spot = kMiddle + Vec2(192, 384);
    ParticleSystem& puff = *stage.FindChild("Puff")->Get<ParticleSystem>();
    puff.Play();
    RunFrames();
    EXPECT_EQ(ColorAt(runtime->Capture(), spot), 0xFF00FFu);
    RunSeconds(1.1);
    EXPECT_EQ(ColorAt(runtime->Capture(), spot), 0x0000FFu);
    EXPECT_FALSE(puff.IsPlaying());
}

}  // namespace
