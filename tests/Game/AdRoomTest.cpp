/*
 * Checks that a gallery list and the popups give up room for the medium rectangle ad while it
 * shows, and that neither moves under a finger. The fixture plays the game through commands and
 * finds the objects to measure by their scene paths. Heights are in units of the layout, while
 * Panel and Rectangle give bounds on the screen that can be compared with each other.
 */
#include "Game/GameTest.h"
#include "_Game/Scripts/UI/Core/MediumRectangleRoom.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"

namespace {

struct AdRoomTest : GameTest {
    /// What keeps room for the medium rectangle on that screen or popup.
    static SceneObject& Room(const std::string& owner) {
        // Takes the first object whose path contains the name. A name that matches none throws, so
        // a renamed screen fails the test with a clear message.
        for (const Handle<MediumRectangleRoom>& room : World::Current().FindAll<MediumRectangleRoom>()) {
            if (room->Owner().Path().find(owner) != std::string::npos) return room->Owner();
        }
        throw std::runtime_error("nothing keeps room on " + owner);
    }

    static float Height(const std::string& owner) { return Room(owner).GetRect().LocalRect().height; }

    /// In pixels from the screen's lower left.
    static Rect Panel(const std::string& popup) { return Room(popup).FindChild("Panel")->GetRect().ScreenBounds(); }

    Rect Rectangle() { return game->Game().Services().FindTarget("ad.body")->GetRect().ScreenBounds(); }

    // The gallery screen fills the whole height, so its own rect serves as the measure for the
    // popup too.
    static float ScreenHeight() {
        return UIManager::Instance()->GetScreen<GunGalleryScreen>()->Owner().GetRect().LocalRect().height;
    }

    static float ListHeight() { return Height("GunGalleryScreen"); }

    // In units of the layout: without an ad the list is the screen's height less 220, and with one
    // it is less another 766.
    static constexpr float kBelowHeading = 220;
    static constexpr float kDock = 766;
};

TEST_F(AdRoomTest, AGalleryListAndAPopupGiveTheRectangleRoomOnlyWhileOneShows) {
    const struct {
        const char* services;
        // What the rectangle takes from the list and from the popup; without an ad to show, both
        // keep their full height.
        float dockedList, dockedPopup;
    } cases[] = {{kNoFill, 0, 0}, {kWithAds, kDock, 750}};
    for (const auto& test : cases) {
        LaunchToHome(test.services);
        Go("HomeScreen._btnGun");
        EXPECT_EQ(ListHeight(), ScreenHeight() - kBelowHeading - test.dockedList) << test.services;
        Tap("GunGalleryScreen._btnSettings");
        EXPECT_EQ(Height("SettingsPopup"), ScreenHeight() - test.dockedPopup) << test.services;
    }
}

TEST_F(AdRoomTest, AListUnderAFingerMakesRoomOnlyWhenTheFingerLifts) {
    LaunchToHome(R"({"ads": {"loadSeconds": 6}})");
    Go("HomeScreen._btnGun");
    EXPECT_EQ(ListHeight(), ScreenHeight() - kBelowHeading);
    Do("press 0.5,0.5");
    Do("move 0.5,0.45");  // A drag, so that the release opens no card.
    // Longer than the 6 seconds of loading, so the rectangle arrives while the finger is down. The
    // check of the ad events proves that it did, without which an unchanged height would mean
    // nothing.
    Wait(8);
    EXPECT_THAT(Each("ad", "format"), testing::Contains("mrec"));
    EXPECT_EQ(ListHeight(), ScreenHeight() - kBelowHeading);
    Do("release");
    // One frame is enough: the list takes its new height at once, whereas a popup glides.
    Wait(1. / 60);
    EXPECT_EQ(ListHeight(), ScreenHeight() - kBelowHeading - kDock);
}

// The rectangle, slow to load, arrives while a finger is on a switch of a popup opened before it.
TEST_F(AdRoomTest, APopupUnderAFingerKeepsItsPlaceAndGlidesClearOfTheRectangleWhenTheFingerLifts) {
    LaunchToHome(R"({"consent": {"required": false}, "ads": {"fill": true, "loadSeconds": 9}})");
    Tap("HomeScreen._btnSettings");
    Wait(0.5);
    const Rect open = Panel("SettingsPopup");
    Do("press SettingsPopup._soundButton");
    Wait(9);
    ASSERT_THAT(Each("ad", "format"), testing::Contains("mrec"));
    EXPECT_EQ(Panel("SettingsPopup").Center().y, open.Center().y);
    Do("release");
    // The release still counts as a tap on the switch, which has stayed under the finger.
    EXPECT_EQ(Get("SettingsPopup._soundIconImage.sprite"), "ui/sound-off");
    std::vector<float> steps;  // Of the panel's bottom, in the frames that move it.
    float last = open.Min().y;
    for (int frame = 0; frame < 30; ++frame, Wait(1. / 60)) {
        const float now = Panel("SettingsPopup").Min().y;
        if (now != last) steps.push_back(now - last);
        last = now;
    }
    // At 60 frames a second, 12 to 18 moving frames are a glide of 0.2 to 0.3 seconds.
    EXPECT_THAT(steps, testing::SizeIs(testing::AllOf(testing::Ge(12), testing::Le(18))));
    // Each step goes up, and by 40 pixels at most, so the panel neither turns back nor jumps.
    EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Gt(0), testing::Le(40))));
    // The y axis points up, so the panel's bottom must end at or above the rectangle's top.
    EXPECT_GE(Panel("SettingsPopup").Min().y, Rectangle().Max().y);
}

}  // namespace
