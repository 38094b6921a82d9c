#include "Engine/Runtime/App.h"
#include "Game/GameTest.h"
#include "_Game/Scripts/Gameplay/GunController.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/LosePopup.h"
#include "_Game/Scripts/UI/RateUsPopup.h"
#include "_Game/Scripts/UI/WinPopup.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PopupsTest : public GameTest {
protected:
    template <class Popup>
    void Show() {
        ASSERT_TRUE(UIManager::Instance()->ShowPopup<Popup>());
        Wait(0.1);
    }

    int LitStars() {
        int lit = 0;
        for (const char* star : {"0", "1", "2", "3", "4"}) {
            const std::string sprite = Get(std::string("RateUsPopup._imgArray[") + star + "].sprite");
            lit += sprite.ends_with("star-gold");
        }
        return lit;
    }

    void ExpectRatingToCloseAfter(double seconds) {
        Tap("RateUsPopup._btnRate");
        Wait(seconds - 0.05);
        EXPECT_THAT(Showing(), Contains("RateUsPopup"));
        Wait(0.1);
        EXPECT_THAT(Showing(), ElementsAre("LanguageScreen"));
    }
};

TEST_F(PopupsTest, OnlyTheFifthStarLeadsToTheStore) {
    Launch();
    Show<RateUsPopup>();
    Tap("RateUsPopup._btnArray[3]");
    EXPECT_EQ(LitStars(), 1);
    Wait(0.6);
    EXPECT_EQ(LitStars(), 4);
    ExpectRatingToCloseAfter(0.95);

    Show<RateUsPopup>();
    EXPECT_EQ(LitStars(), 0);
    Tap("RateUsPopup._btnArray[4]");
    Tap("RateUsPopup._btnRate");  // Still locked.
    Wait(0.6);
    EXPECT_THAT(Each("url", "url"), IsEmpty());
    ExpectRatingToCloseAfter(1.05);
    EXPECT_THAT(Each("url", "url"), ElementsAre("market://details?id=" + App::Identifier()));
}

TEST_F(PopupsTest, NoInternetCoversOtherPopupsUntilAnyNetworkReturns) {
    Launch();
    Show<WinPopup>();
    Show<LosePopup>();
    Do("network none");
    Wait(0.017);
    Tap("NoInternetPopup._okButton");
    EXPECT_THAT(Each("intent", "action"), ElementsAre("android.settings.WIFI_SETTINGS"));
    EXPECT_THAT(Showing(), Contains("NoInternetPopup"));
    Do("network mobile");
    Wait(0.017);
    EXPECT_THAT(Showing(), UnorderedElementsAre("LanguageScreen", "WinPopup", "LosePopup"));
}

TEST_F(PopupsTest, AFirstLaunchWithNoNetworkAsksForConsentAndThenForANetwork) {
    game.emplace(dataFolder.Path());
    Do("network none");
    Wait(10);
    Tap("consent.decline");
    Wait(1);
    EXPECT_THAT(Each("consent", "state"), ElementsAre("shown", "hidden"));
    EXPECT_THAT(Showing(), UnorderedElementsAre("LanguageScreen", "NoInternetPopup"));
}

// An interstitial before the gallery releases the finger that holds the empty gun, which brings up the offer to refill
// beneath the advertisement.
TEST_F(PopupsTest, TheRefillOfferGoesWithTheToyItWasFor) {
    LaunchToHome(kWithAds);
    Go("HomeScreen._btnGun");
    Go("GunItem._btnOnClick");
    Tap("GunBtnShotingType[1]");
    Wait(10);  // Past the least time between two full-screen advertisements.
    World::Current().FindActive<GunController>()->SetBulletNumber(1);
    Do(std::string("press ") + kMiddle);
    Wait(0.5);
    Tap("GunInGameScreen._btnBack 1");
    ASSERT_THAT(Showing(), Contains("RefillPopUp"));
    Do("release");
    CloseAd();
    Wait(0.6);
    EXPECT_THAT(Showing(), ElementsAre("GunGalleryScreen"));
}

}  // namespace
