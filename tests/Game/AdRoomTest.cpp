#include "Game/GameTest.h"
#include "_Game/Scripts/UI/Core/MediumRectangleRoom.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"

namespace {

struct AdRoomTest : GameTest {
    /// The height of what keeps room for the medium rectangle on that screen or popup.
    static float Height(const std::string& owner) {
        for (const Handle<MediumRectangleRoom>& room : World::Current().FindAll<MediumRectangleRoom>()) {
            if (room->Owner().Path().find(owner) != std::string::npos)
                return room->Owner().GetRect().LocalRect().height;
        }
        ADD_FAILURE() << "nothing keeps room on " << owner;
        return 0;
    }

    static float ScreenHeight() {
        return UIManager::Instance()->GetScreen<GunGalleryScreen>()->Owner().GetRect().LocalRect().height;
    }

    static float ListHeight() { return Height("GunGalleryScreen"); }

    static constexpr float kBelowHeading = 220;
    static constexpr float kDock = 766;
};

TEST_F(AdRoomTest, AGalleryListAndAPopupGiveTheRectangleRoomOnlyWhileOneShows) {
    const struct {
        const char* services;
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
    Wait(8);
    EXPECT_THAT(Each("ad", "format"), testing::Contains("mrec"));
    EXPECT_EQ(ListHeight(), ScreenHeight() - kBelowHeading);
    Do("release");
    Wait(1. / 60);
    EXPECT_EQ(ListHeight(), ScreenHeight() - kBelowHeading - kDock);
}

}  // namespace
