/*
 * Plays the game from the home screen into the toys and back, to check navigation, advertisements,
 * unlocks that outlive a launch, and the layout of labels and buttons. The table of toys drives
 * the walks: Visit starts and ends on the home screen, so visits can follow one another in a loop.
 * Recorded events add up until a test clears them, which decides what a later check covers.
 * LayoutTest checks the labels on two screen sizes and in every language.
 */
#include <algorithm>
#include <map>
#include <set>

#include "Engine/Runtime/App.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Game/GameTest.h"
#include "Sdk/AdServerSdk.h"
#include "Sdk/Local/Ads/AdView.h"
#include "Sdk/Local/Overlay.h"
#include "Sdk/Localization.h"
#include "Services/Ads/AdServer/ItemNativeAds.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// The names are pieces of command targets: a card is tapped as card[1]._btnOnClick. The number of
// models is the number of cards that the gallery must hold.
struct Toy {
    std::string homeButton, gallery, card, screen, controller;
    int models;
};

const Toy kToys[] = {
    {"_btnGun", "GunGalleryScreen", "GunItem", "GunInGameScreen", "GunController", 29},
    {"_btnLightSaber", "LightSaberGalleryScreen", "ItemLightSaber", "LightSaberInGameScreen", "SaberController", 6},
    {"_btnVape", "VapeGalleryScreen", "VapeItem", "VapeInGameScreen", "VapeController", 6}};

/// Labels that are set in one size, by the ends of their paths.
using Group = std::vector<std::string>;
const Group kGroups[] = {{"Modes/Single/Label", "Modes/Hold/Label", "Modes/Shake/Label"},
                         {"GunPage/Content/Heading", "SaberPage/Content/Heading", "VapePage/Content/Heading"}};

// The pointer goes into kGroups itself, so it can serve as the key under which LayoutTest gathers
// sizes. Null means that the label belongs to no group.
const Group* GroupOf(const std::string& path) {
    for (const Group& group : kGroups) {
        if (std::ranges::any_of(group, [&](const std::string& end) { return path.ends_with(end); })) return &group;
    }
    return nullptr;
}

/// Button labels that may shrink to fit, but to no less than kSmallestButtonText, by the ends of their paths.
const char* const kButtonLabels[] = {"Watch/Label", "Modes/Single/Label", "Modes/Hold/Label", "Modes/Shake/Label"};
constexpr float kSmallestButtonText = 34;

bool IsButtonLabel(const std::string& path) {
    return std::ranges::any_of(kButtonLabels, [&](const char* end) { return path.ends_with(end); });
}

/// Whether the plate that a label sits on lies across the screen's width, so that nothing of it is cut off.
bool PlateIsAcrossTheScreen(const Text& label) {
    const Rect plate = label.Owner().Parent()->GetRect().ScreenBounds();
    return plate.x >= 0 && plate.Max().x <= static_cast<float>(Screen::GetSize().x);
}

/// The size that a label is set at, in layout units.
float SetSize(const Text& label) {
    // The typeset size is in screen pixels: 51 pixels at a scale factor of 1.5 are 34 units.
    return static_cast<float>(label.Typeset().fontSize) / Canvas::ScaleFactor();
}

/// How far a centred label's text keeps from the sides of the plate that it sits on, in layout units.
float SideClearance(const Text& label) {
    const Rect plate = label.Owner().Parent()->GetRect().ScreenBounds();
    const float middle = label.GetRect().ScreenBounds().Center().x;
    const float half = static_cast<float>(label.Typeset().texture->GetSize().x) / 2;
    // The smaller of the two gaps counts. With a plate from 0 to 400, the middle at 180 and a text
    // 300 wide, the gaps are 30 and 70, so at a scale factor of 2 the result is 15. It is negative
    // when the text sticks out.
    return std::min(middle - half - plate.x, plate.Max().x - middle - half) / Canvas::ScaleFactor();
}

struct RoadTest : GameTest {
    void Visit(const Toy& toy) {
        Go("HomeScreen." + toy.homeButton);
        EXPECT_THAT(Showing(), ElementsAre(toy.gallery));
        EXPECT_EQ(Do("count " + toy.card), toy.models);
        // Card 1, unlike card 2 in the tests below, opens without a rewarded advertisement.
        Go(toy.card + "[1]._btnOnClick");
        EXPECT_THAT(Showing(), ElementsAre(toy.screen));
        Hold(0.2);
        Wait(0.6);
        Go(toy.screen + "._btnBack");
        EXPECT_EQ(Do("count " + toy.controller), 0);
        Go(toy.gallery + "._btnBack");
        EXPECT_THAT(Showing(), ElementsAre("HomeScreen"));
        Wait(1.5);
    }

    // The reward is earned by staying with the advertisement, so it is closed after 3.5 s and not
    // at once.
    void WatchRewardedAd(const std::string& target) {
        Tap(target);
        Wait(3.5);
        CloseAd();
    }
};

TEST_F(RoadTest, WithoutAdsEveryToyIsReachedAndALockedCardStaysLocked) {
    LaunchToHome(kNoFill);
    for (const Toy& toy : kToys) Visit(toy);
    Go("HomeScreen._btnGun");
    Go("GunItem[2]._btnOnClick");
    EXPECT_THAT(Showing(), ElementsAre("GunGalleryScreen"));
    // This is the only toast of the run: the visits before raised none, and the locked card
    // answers with it instead of opening.
    EXPECT_THAT(Each("toast", "text"), ElementsAre("Ads not ready yet!"));
    EXPECT_THAT(Each("ad", "format"), IsEmpty());
}

TEST_F(RoadTest, WithAdsEveryToyIsReachedAndTheFunnelIsReported) {
    LaunchToHome(kWithAds);
    Wait(6);
    for (const Toy& toy : kToys) Visit(toy);
    EXPECT_THAT(Each("ad", "format"), IsSupersetOf({"app_open", "interstitial", "banner", "mrec", "collapsible"}));
    EXPECT_THAT(Each("analytics", "name"),
                IsSupersetOf({"st1_language_screen", "st2_language_screen", "st3_select_mode", "st4_select_item",
                              "st6_back_home", "select_gun", "lightsaber_select", "vape_select", "ad_impression"}));
}

TEST_F(RoadTest, UnlocksSwitchesAndThePictureAreThereAtTheNextLaunch) {
    LaunchToHome(kWithAds);
    Wait(7);
    Go("HomeScreen._btnCharacter");
    Wait(0.5);
    WatchRewardedAd("BackgroundItem[2]._btnSelect");
    EXPECT_EQ(Get("BackgroundItem[2]._usedText.text"), "USED");
    Go("BackgroundGalleryScreen._btnBack");
    Wait(1.5);
    Go("HomeScreen._btnGun");
    // Go does not wait as WatchRewardedAd does, so the advertisement is left early and gun 4 stays
    // locked.
    Go("GunItem[4]._btnAds");
    EXPECT_THAT(Showing(), ElementsAre("GunGalleryScreen")) << "a skipped advertisement earns nothing";
    Wait(1);
    WatchRewardedAd("GunItem[2]._btnOnClick");
    EXPECT_THAT(Showing(), ElementsAre("GunInGameScreen"));
    Tap("GunInGameScreen._btnSettings");
    Wait(0.5);
    Tap("SettingsPopup._soundButton");
    Tap("SettingsPopup._vibrateButton");

    // With no advertisements to be had, gun 2 can open now only because its unlock was saved in
    // the launch before.
    LaunchToHome(kNoFill);
    EXPECT_EQ(Get("HomeScreen._charImg.sprite"), "heroes/ronin");
    Go("HomeScreen._btnGun");
    EXPECT_EQ(Get("GunItem[4]._btnAds.active"), true);
    Go("GunItem[2]._btnOnClick");
    events.clear();
    Tap(kMiddle);
    EXPECT_THAT(Sounds(), ElementsAre("M870"));
    // A sound that is switched off is still played, but muted, so it is recorded all the same.
    EXPECT_EQ(events.back()["muted"], true);
    EXPECT_THAT(Times("vibrate"), IsEmpty());
}

TEST_F(RoadTest, ARewardThatComesAfterLeavingIsKeptButOpensNothing) {
    LaunchToHome(kWithAds);
    Wait(7);
    Go("HomeScreen._btnVape");
    Tap("VapeItem[2]._btnAds");
    Wait(3.05);
    // No wait stands between closing and going back, so the gallery is left before the reward can
    // open the toy.
    Tap("ad.close");
    Tap("VapeGalleryScreen._btnBack");
    Wait(1);
    EXPECT_THAT(Showing(), ElementsAre("HomeScreen"));
    EXPECT_EQ(Do("count VapeController"), 0);
    EXPECT_TRUE(DataManager::Instance()->GetData<MiniGameData>()->CheckItemUnlock(MODEGAME::VAPE, 2));
}

TEST_F(RoadTest, SettingsPutAGallerysNativeRowsAwayAndBlockItsCards) {
    LaunchToHome();
    Go("HomeScreen._btnGun");
    EXPECT_EQ(Get("GunGalleryScreen._nativeItemList[8].active"), true);
    Tap("GunGalleryScreen._btnSettings");
    // The popup must keep this tap from the card; otherwise the gun's screen would show.
    Tap("GunItem._btnOnClick");
    EXPECT_THAT(Showing(), ElementsAre("GunGalleryScreen", "SettingsPopup"));
    EXPECT_EQ(Get("GunGalleryScreen._nativeItemList[8].active"), false);
    Wait(0.5);
    Tap("SettingsPopup._closeXButton");
    EXPECT_EQ(Get("GunGalleryScreen._nativeItemList[8].active"), true);
}

// A real network's native advertisement may come without its main picture, and so may a product of the local one.
TEST_F(RoadTest, AdProductsWithoutPicturesFillTheNativeSlotsAndTheFullScreenAds) {
    for (const char* product : {"0", "1", "2"})
        LeaveOut("data/AdCatalog.json", std::string("/AdCatalog/products/") + product + "/picture");
    LaunchToHome(kWithAds);
    Wait(10);  // Past the least time between two full-screen advertisements.
    Tap("HomeScreen._btnGun");
    Wait(0.1);
    ASSERT_TRUE(game->Game().Services().FindTarget("ad.close"));
    const Image& picture = *Overlay::FindTopmost("Picture")->Get<Image>();
    EXPECT_FALSE(picture.GetSprite());
    EXPECT_EQ(picture.GetColor(), picture.Owner().GetInParents<AdView>()->backdrop->GetColor());
    Tap("ad.close");
    Wait(2);
    int bound = 0;
    for (const Handle<ItemNativeAds>& slot : World::Current().FindAll<ItemNativeAds>()) {
        if (!slot->Owner().ScenePath().starts_with("Home/")) continue;
        EXPECT_TRUE(slot->hasAd) << slot->LogName();
        EXPECT_FALSE(slot->headline->GetText().empty()) << slot->LogName();
        ++bound;
    }
    // Keeps the loop from passing without checking anything, as slots outside the Home scene are
    // skipped.
    EXPECT_GT(bound, 9);

    // The local server gives the advertisement of such a product no main picture, rather than an empty one.
    std::shared_ptr<NativeAd> native;
    // The answer comes through the callbacks while time runs. A failure is ignored here and leaves
    // native null, which the assertion after the wait catches.
    AdServerSdk::Current().LoadNative("unit", {}, {[&](auto ad) { native = ad; }, [](auto) {}});
    Wait(1);
    ASSERT_TRUE(native);
    EXPECT_THAT(native->GetAssets().images, IsEmpty());
}

TEST_F(RoadTest, EveryModelHasItsPictureAndItsSound) {
    LaunchToHome();
    MiniGameData& save = *DataManager::Instance()->GetData<MiniGameData>();
    for (const MODEGAME mode : {MODEGAME::GUN, MODEGAME::LIGHTSABER, MODEGAME::VAPE}) {
        // 29 is the number of guns; the other two toys have 6 models, so their ids 6 to 28 match
        // no card.
        for (int id = 0; id < 29; ++id) save.GetModeGameSaveData(mode)->UnlockItem(id);
    }
    std::set<std::string> sounds;
    std::set<std::vector<std::uint8_t>> looks;
    for (const Toy& toy : kToys) {
        Go("HomeScreen." + toy.homeButton);
        for (int model = 0; model < toy.models; ++model) {
            Go(toy.card + "[" + std::to_string(model) + "]._btnOnClick");
            // Drawn small, 27 by 48 pixels, before the toy is touched. Two models that look alike
            // would give the same bytes and leave the set one short.
            looks.insert(CameraController::Instance()->CurrentMainCamera()->Render({27, 48}).bytes);
            events.clear();
            Tap(kMiddle);
            sounds.insert(Sounds().at(0));
            Wait(0.55);
            Go(toy.screen + "._btnBack");
        }
        Go(toy.gallery + "._btnBack");
        Wait(1.5);
    }
    EXPECT_EQ(looks.size(), 29u + 6 + 6);
    // One sound for each of the 29 guns, one that the 6 sabers share and one that the 6 vapes
    // share: 31 in all.
    EXPECT_EQ(sounds.size(), 29u + 1 + 1);
    EXPECT_EQ(CameraController::Instance()->ScreenShot()->PixelSize(), Vec2(480, 800));
}

struct LayoutTest : RoadTest, testing::WithParamInterface<Size> {};

TEST_P(LayoutTest, EveryLabelFitsInEveryLanguageAndEveryButtonFitsAFinger) {
    Launch(kNoFill, {.size = GetParam()});
    WalkToHome();
    for (const Toy& toy : {kToys[0], kToys[1]}) Visit(toy);
    std::set<std::string> headings;
    for (int language = 0; language < std::ssize(Localization::Current().AvailableLocales()); ++language) {
        Localization::Current().SelectLocale(language);
        // One frame, so that the labels are set again in the new language before they are
        // measured.
        Wait(1. / 60);
        const std::string& code = Localization::Current().AvailableLocales()[language];
        headings.insert(Localization::Current().Translate("language_title"));
        std::map<const Group*, std::set<int>> groupSizes;
        // Gathered by text rather than checked one by one, so that a failure lists the labels that
        // are too small along with their sizes.
        std::map<std::string, float> shrunk;
        for (const Handle<Text>& label : World::Current().FindAll<Text>()) {
            const std::string path = label->Owner().Path();
            EXPECT_TRUE(label->Typeset().fits && label->Typeset().hasAllGlyphs) << path << ": " << label->GetText();
            if (const Group* group = GroupOf(path)) groupSizes[group].insert(label->Typeset().fontSize);
            if (path.ends_with("Play/Label") || path.ends_with("Watch/Label")) {
                EXPECT_GE(SideClearance(*label), 24) << code << " " << path << ": " << label->GetText();
            }
            if (IsButtonLabel(path)) {
                if (const float size = SetSize(*label); size < kSmallestButtonText) shrunk[label->GetText()] = size;
                EXPECT_TRUE(PlateIsAcrossTheScreen(*label)) << code << " " << path;
            }
        }
        EXPECT_THAT(shrunk, IsEmpty()) << code;
        // Each group needs exactly one size. A group of which no label was found has an empty set
        // here, and fails too.
        for (const Group& group : kGroups) EXPECT_EQ(groupSizes[&group].size(), 1u) << code << " " << group.front();
    }
    // Eight different headings show that selecting a locale really changed the language each time.
    EXPECT_EQ(headings.size(), 8u);
    for (const Handle<Button>& button : World::Current().FindAll<Button>()) {
        const Rect rect = button->GetRect().LocalRect();
        EXPECT_GE(std::min(rect.width, rect.height), 144) << button->Owner().Path();
    }
}

// Both are 540 wide: 960 high makes 16:9, and 1200 makes 20:9.
INSTANTIATE_TEST_SUITE_P(Phones, LayoutTest, testing::Values(Size(540, 960), Size(540, 1200)),
                         [](const testing::TestParamInfo<Size>& size) {
                             // Gives names such as 540x960, as a test name may hold only letters,
                             // digits and underscores.
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

TEST_F(RoadTest, ABadCommandIsAnErrorAndTheRunGoesOn) {
    Launch();
    // Among them are indices one past the end, as there are eight languages, 0 to 7, and three
    // dots, 0 to 2, and a tap on the close button of an advertisement that is not up.
    for (const char* command : {"", "dance", "wait", "wait -1", "tap Nobody", "tap ad.close", "get LanguageItem[8].x",
                                "get HomeScreen._nothing", "get IntroductionScreen._listDot[3].x", "network fast"}) {
        EXPECT_EQ(game->Execute(command)["ok"], false) << command;
    }
    EXPECT_THAT(Showing(), ElementsAre("LanguageScreen"));
    EXPECT_EQ(Get("LanguageScreen._btnNext.active"), false);
}

}  // namespace
