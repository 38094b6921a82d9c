/*
 * Drives the running game with taps, commands and timed waits to check its popups: the star
 * rating, the no-connection popups, the refill offer and the settings. The PopupsTest cases read
 * what is showing and which events were recorded, so the order of waits and taps is part of what
 * they test. LocalSettingsTest launches no game: its constructor fills the preferences, spawns the
 * popup over them, and keeps the mutes and the saved text for later comparison.
 */
#include "App/PocketToys.h"
#include "Engine/Runtime/App.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Game/GameTest.h"
#include "Host/AssetFolders.h"
#include "Sdk/Local/StringTables.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Support/EngineTest.h"
#include "_Game/Scripts/Data/Base64.h"
#include "_Game/Scripts/Data/SavedSwitches.h"
#include "_Game/Scripts/Gameplay/GunController.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/LosePopup.h"
#include "_Game/Scripts/UI/RateUsPopup.h"
#include "_Game/Scripts/UI/RefillPopUp.h"
#include "_Game/Scripts/UI/SettingsPopup.h"
#include "_Game/Scripts/UI/WinPopup.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PopupsTest : public GameTest {
protected:
    // The fatal assertion leaves only this helper, not the test that called it.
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

    // Brackets the closing in a window of a tenth of a second: for 0.95 the popup must still show
    // 0.90 s after the tap and be gone at 1.00 s, leaving the language screen alone.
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
    // Index 3 is the fourth star. The stars light up over time, so one is lit right after the tap
    // and all four only after the wait.
    EXPECT_EQ(LitStars(), 1);
    Wait(0.6);
    EXPECT_EQ(LitStars(), 4);
    ExpectRatingToCloseAfter(0.95);

    Show<RateUsPopup>();
    EXPECT_EQ(LitStars(), 0);
    Tap("RateUsPopup._btnArray[4]");
    Tap("RateUsPopup._btnRate");  // Still locked.
    Wait(0.6);
    // The events were not cleared since the launch, so this covers the four-star rating as well as
    // the tap on the locked button.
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
    // The button led to the Wi-Fi settings, yet a mobile network is enough to close the popup. The
    // two popups opened before it stay.
    Do("network mobile");
    Wait(0.017);
    EXPECT_THAT(Showing(), UnorderedElementsAre("LanguageScreen", "WinPopup", "LosePopup"));
}

TEST_F(PopupsTest, AFirstLaunchWithNoNetworkAsksForConsentAndThenForANetwork) {
    // Starts the game directly rather than through Launch, so that the test itself meets the
    // consent form.
    game.emplace(dataFolder.Path());
    Do("network none");
    Wait(10);
    Tap("consent.decline");
    Wait(1);
    EXPECT_THAT(Each("consent", "state"), ElementsAre("shown", "hidden"));
    EXPECT_THAT(Showing(), UnorderedElementsAre("LanguageScreen", "NoInternetPopup"));
}

// The services kit's popup belongs to the loading screen and the game's to the rest, so that no screen shows both.
TEST_F(PopupsTest, ALaunchWithNoNetworkShowsOneNoConnectionPopupAtATime) {
    Launch();
    // Replaces the running game with a new one on the data folder, and cuts the network while that
    // one is still loading.
    game.emplace(dataFolder.Path());
    Do("network none");
    Wait(0.1);
    EXPECT_EQ(Get("PopupInternetConnection.isShow"), true);
    Tap("PopupInternetConnection.btnOk");
    EXPECT_THAT(Each("intent", "action"), ElementsAre("android.settings.WIFI_SETTINGS"));
    // Showing does not list the services kit's popup, whose state is read through its own isShow,
    // so an empty list means that the game's popup is not up yet.
    EXPECT_THAT(Showing(), IsEmpty());
    Wait(5);
    EXPECT_EQ(Do("count PopupInternetConnection"), 0);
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
    // One bullet is left, so the press that follows empties the gun while the finger stays down.
    World::Current().FindActive<GunController>()->SetBulletNumber(1);
    Do(std::string("press ") + kMiddle);
    Wait(0.5);
    Tap("GunInGameScreen._btnBack 1");
    ASSERT_THAT(Showing(), Contains("RefillPopUp"));
    Do("release");
    CloseAd();
    // From here on only what follows the tap on the reload button is recorded, so the checks below
    // mean no reload sound and no new advertisement.
    events.clear();
    Tap("RefillPopUp._btnReload");  // While it shrinks.
    Wait(0.6);
    EXPECT_THAT(Showing(), ElementsAre("GunGalleryScreen"));
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_THAT(Each("ad", "format"), IsEmpty()) << "The medium rectangle stays";
}

// Putting the banner back takes the medium rectangle away just as the offer starts to shrink.
TEST_F(PopupsTest, TheRefillOfferShrinksWhereItStood) {
    LaunchToHome(kWithAds);
    Go("HomeScreen._btnGun");
    Go("GunItem._btnOnClick");
    World::Current().FindActive<GunController>()->SetBulletNumber(1);
    Tap(kMiddle);
    Wait(0.6);
    ASSERT_TRUE(AdsManager::instance->IsMRECOnScreen());
    const SceneObject& panel =
        *World::Current().FindActive<RefillPopUp>()->Owner().FindChild("AboveAd")->FindChild("Panel");
    const float open = panel.GetRect().ScreenBounds().Center().y;
    Tap("RefillPopUp._btnReload");
    ASSERT_FALSE(AdsManager::instance->IsMRECOnScreen());
    std::vector<float> heights;  // Of the panel's middle, a frame each while it shrinks.
    // Samples before each wait, so the first height is from just after the tap. It stops when the
    // scale reaches zero, or after 40 frames, about two thirds of a second.
    for (; heights.size() < 40 && panel.GetRect().LocalScale().x > 0; Wait(1. / 60)) {
        heights.push_back(panel.GetRect().ScreenBounds().Center().y);
    }
    // Named in full because the fixture has an Each of its own, which reads events.
    EXPECT_THAT(heights, testing::Each(open));
    EXPECT_THAT(Showing(), ElementsAre("GunInGameScreen"));
}

/// The game's settings popup, switched to keep its switches in preferences of their own, over a save with the music
/// off. The preferences still hold the switches of an earlier run.
class LocalSettingsTest : public EngineTest {
protected:
    // The preferences are filled before the data manager and the popup are spawned over them. The
    // save and the old switches disagree, with music false against 1 and sound true against 0, so
    // the tests can tell which of the two was used.
    LocalSettingsTest() {
        RegisterAllTypes();
        Preferences& preferences = Preferences::Current();
        preferences.SetString("UserData",
                              Base64::Encode(R"({"IsMusicOn":false,"IsSoundOn":true,"IsVibrationOn":true})"));
        preferences.SetInt("IsMusicOn", 1);
        preferences.SetInt("IsSoundOn", 0);
        Spawn(R"({"DataManager": {"GameConfigsList": ["HomePictures"], "GameDatasList": ["User"]},
                  "children": {"User": {"UserData": {}}}})");
        audio = Spawn(R"({"AudioManager": {"_soundClipList": ["button_click"],
            "_soundChannelPrefab": "@Audio/SoundChannel", "_musicChannelPrefab": "@Audio/MusicChannel"}})")
                    .Get<Framework::AudioManager>();
        SceneObject& popupObject =
            SpawnWidget(R"({"template": "Prefabs/SettingsPopup", "SettingsPopup": {"_isOnlyOnLocal": true}})");
        popup = popupObject.Get<SettingsPopup>();
        panel = popupObject.FindChild("AboveAd")->FindChild("Panel");
        // The mutes and the saved text are taken after this, so they are the state that the start
        // left behind.
        RunFrames();
        mutes = Mutes();
        savedUser = preferences.GetString("UserData");
        // A manager that holds no screens, and so makes none while it sleeps.
        popup->OnInit(*Spawn(R"({"active": false, "UIManager": {}})").Get<UIManager>());
    }

    std::pair<bool, bool> Mutes() const { return {audio->IsMuteMusic(), audio->IsMuteSound()}; }

    /// Each switch as its preference and its icon: "IsMusicOn 0 ui/music-off".
    std::vector<std::string> Switches() const {
        std::vector<std::string> switches;
        for (const auto& [key, button] :
             {std::pair("IsMusicOn", "Music"), {"IsSoundOn", "Sound"}, {"IsVibrateOn", "Vibration"}}) {
            const Preferences& preferences = Preferences::Current();
            const std::string value = preferences.HasKey(key) ? std::to_string(preferences.GetInt(key)) : "absent";
            // The inner parentheses build a std::string first; key and the space are both plain
            // character pointers, which cannot be added.
            switches.push_back(key + (" " + value) + " " + Control(button).Get<Image>()->GetSprite()->Name());
        }
        return switches;
    }

    SceneObject& Control(const char* name) const { return *panel->FindChild(name); }

    // A switch flipped in this popup must reach neither the audio manager's mutes, nor the saved
    // text, nor the loaded user data.
    void ExpectNothingElseChanged() const {
        EXPECT_EQ(Mutes(), mutes);
        EXPECT_EQ(Preferences::Current().GetString("UserData"), savedUser);
        EXPECT_FALSE(UserData::Current().HasMusic());
        EXPECT_TRUE(UserData::Current().HasSound());
        EXPECT_TRUE(UserData::Current().HasVibration());
    }

    // Members are built before the constructor's body runs, so the languages are there when the
    // popup's labels are spawned.
    StringTables strings{SourceAssetFolder() / "strings"};
    SavedSwitches switches;
    Handle<Framework::AudioManager> audio;
    Handle<SettingsPopup> popup;
    SceneObject* panel = nullptr;
    std::pair<bool, bool> mutes;
    std::string savedUser;
};

TEST_F(LocalSettingsTest, TheStartCopiesTheSaveIntoThePreferencesAndNothingElse) {
    EXPECT_THAT(Switches(),
                ElementsAre("IsMusicOn 0 ui/music-off", "IsSoundOn 1 ui/sound-on", "IsVibrateOn 1 ui/vibration-on"));
    ExpectNothingElseChanged();
}

TEST_F(LocalSettingsTest, TheSwitchesWriteOnlyTheirPreferences) {
    popup->OnShow();
    RunSeconds(0.5);
    // Three taps on vibration take it from 1 to 0, to 1 and back to 0, while music goes from 0 to
    // 1 and sound from 1 to 0.
    for (const char* button : {"Music", "Sound", "Vibration", "Vibration", "Vibration"}) Tap(CenterOf(Control(button)));
    EXPECT_THAT(Switches(),
                ElementsAre("IsMusicOn 1 ui/music-on", "IsSoundOn 0 ui/sound-off", "IsVibrateOn 0 ui/vibration-off"));
    ExpectNothingElseChanged();
}

TEST_F(LocalSettingsTest, AMissingPreferenceReadsAsOn) {
    // This deletes the saved user text as well, so ExpectNothingElseChanged would not hold in this
    // test.
    Preferences::Current().DeleteAll();
    popup->OnShow();
    EXPECT_THAT(Switches(), ElementsAre("IsMusicOn absent ui/music-on", "IsSoundOn absent ui/sound-on",
                                        "IsVibrateOn absent ui/vibration-on"));
    RunSeconds(0.5);
    // A missing switch counts as on, so one tap stores 0. The two that are not tapped stay absent,
    // as showing the popup writes no defaults.
    Tap(CenterOf(Control("Sound")));
    EXPECT_THAT(Switches(), ElementsAre("IsMusicOn absent ui/music-on", "IsSoundOn 0 ui/sound-off",
                                        "IsVibrateOn absent ui/vibration-on"));
}

}  // namespace
