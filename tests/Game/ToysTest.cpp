/*
 * Plays three toys, a gun, a light saber and a vape, through scripted input and checks the sounds,
 * vibrations, popups and values that follow. Each toy's fixture opens its toy in the constructor,
 * so tests that first change a template start from GameTest and open the toy themselves. Input and
 * waits move the game forward while events gather in a shared log; tests clear it so that later
 * expectations cover only what comes after. Event times are in hundredths of a second: a saber
 * held for 0.9 s logs its release at 90.
 */
#include <algorithm>
#include <cstdlib>

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/GameTest.h"
#include "_Game/Scripts/Gameplay/GunController.h"
#include "_Game/Scripts/Gameplay/VapeController.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Saber/LightSaberInGameScreen.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct GunTest : GameTest {
    GunTest() { OpenToy("_btnGun", "GunItem"); }
    // Sets the count directly, so that a test can start near an empty magazine or know exactly how
    // many bullets are left.
    static void Load(int bullets) { World::Current().FindActive<GunController>()->SetBulletNumber(bullets); }
    Json Counter() { return Get("GunInGameScreen._numberBulletText.text"); }
};

TEST_F(GunTest, AShotStartsInTheFrameOfThePressAndItsShellReturnsToThePool) {
    Do("press 0.5,0.5");
    EXPECT_THAT(Sounds(), ElementsAre("PISTOLEER"));
    EXPECT_THAT(Times("vibrate"), ElementsAre(0));
    EXPECT_GT(Number("GunController._gunTrans.x"), 0);
    EXPECT_EQ(Get("PoolElement.active"), true);
    Do("release");
    Wait(0.7);
    EXPECT_EQ(Get("PoolElement.active"), false);
    // The first shell has gone idle by now. This shot needs one again, and a count of one shows
    // that it reused that shell instead of making another.
    Tap(kMiddle);
    EXPECT_EQ(Do("count PoolElement"), 1);
}

TEST_F(GunTest, TheLastBulletOnlyRecoilsAndTheRefillTakesASecond) {
    Load(2);
    for (int shot = 0; shot < 2; ++shot) Hold(0.3);
    // Two presses give two vibrations but one shot sound: the last bullet recoils silently, and
    // then the popup opens.
    EXPECT_THAT(Sounds(), ElementsAre("PISTOLEER"));
    EXPECT_EQ(Times("vibrate").size(), 2u);
    EXPECT_THAT(Showing(), ElementsAre("GunInGameScreen", "RefillPopUp"));

    Wait(0.6);
    events.clear();
    Tap("RefillPopUp._btnReload");
    // The second tap comes while the refill is already running. It must add neither a click nor
    // another reload sound, as the list below shows.
    Tap("RefillPopUp._btnReload");
    Wait(0.7);
    // Still inside the refill: this press must not fire, and the counter stays at x0 until the
    // second is up.
    Tap(kMiddle);
    EXPECT_THAT(Sounds(), ElementsAre("button_click", "reload"));
    EXPECT_EQ(Counter(), "x0");
    Wait(0.3);
    EXPECT_EQ(Counter(), "x" + Get("GunItem._config.NumberBullet").dump());
}

TEST_F(GunTest, HoldingFiresAtTheGunsRateAndTheBulletsAreRememberedForTheRun) {
    Load(10);
    Tap("GunBtnShotingType[1]");
    events.clear();
    Hold(0.6);
    // Three shots fall within 0.6 s, so the ten bullets loaded become the x7 read after leaving
    // and reopening the gun.
    EXPECT_THAT(Times("sound"), ElementsAre(0, 23, 47));
    Go("GunInGameScreen._btnBack");
    EXPECT_EQ(Do("count GunController"), 0);
    Go("GunItem._btnOnClick");
    EXPECT_EQ(Counter(), "x7");
    Tap(kMiddle);
}

// A gun may come without smoke: its volley ends as any other.
TEST_F(GameTest, AGunWithoutSmokeFiresAVolley) {
    // Must come before the toy is opened, which is why this test does not use GunTest: its
    // constructor would already have opened the gun.
    LeaveOut("templates/Guns/Gun.json", "/GunController/_smokeEffect");
    OpenToy("_btnGun", "GunItem");
    Tap("GunBtnShotingType[1]");
    events.clear();
    Hold(0.6);
    Wait(0.5);
    EXPECT_THAT(Times("sound"), ElementsAre(0, 23, 47));
    EXPECT_FALSE(
        World::Current().FindActive<GunController>()->Owner().FindChild("Smoke")->Get<ParticleSystem>()->IsPlaying());
}

TEST_F(GunTest, OnlyAShakeOnItsOwnScreenFiresAndTheScreenComesBackInPlace) {
    Tap("GunBtnShotingType[2]");
    // With the shake type chosen, a second without movement must not fire.
    Wait(1);
    EXPECT_THAT(Times("vibrate"), IsEmpty());
    events.clear();
    Do("accelerate 2 0 0");
    Wait(0.4);
    EXPECT_THAT(Times("sound"), ElementsAre(0, 27));

    // Ends the shake before the screens change, so that the saber below meets a fresh one.
    Do("accelerate 0 -1 0");
    Tap("GunInGameScreen._btnHide");
    Go("GunInGameScreen._btnBack");
    EXPECT_EQ(Number("GunInGameScreen._bulletUIRect.x"), 40);
    Go("GunGalleryScreen._btnBack");
    Wait(1.5);
    Go("HomeScreen._btnLightSaber");
    Go("ItemLightSaber._btnOnClick");
    // The same shake that fired the gun. With the saber open it must do nothing there.
    Do("accelerate 2 0 0");
    Wait(0.4);
    EXPECT_EQ(Get("SaberController._isFire"), false);
}

struct SaberTest : GameTest {
    SaberTest() { OpenToy("_btnLightSaber", "ItemLightSaber"); }
};

TEST_F(SaberTest, ItBeatsWhileHeldAndHumsAfterHalfASecondOfOnePress) {
    Hold(0.9);
    EXPECT_THAT(Times("vibrate"), ElementsAre(0, 25, 50, 75));
    EXPECT_THAT(Sounds(), ElementsAre("Lightsaber_Press", "Lightsaber_Hold_Loop", "Lightsaber_Release"));
    EXPECT_THAT(Times("sound"), ElementsAre(0, 50, 90));
    // A hold of 0.9 s costs about 0.09 of the bar, so a plain hold spends a tenth of it per
    // second.
    EXPECT_NEAR(Number("LightSaberInGameScreen._energyBar.fill"), 0.91, 0.002);

    events.clear();
    // This press ends before the hum's half second. If its pending hum outlived the release, it
    // would sound during the next press and the count would be two.
    Hold(0.2);
    Do("press 0.5,0.5");
    Wait(1);
    EXPECT_THAT(Sounds(), Contains("Lightsaber_Hold_Loop").Times(1));
    EXPECT_EQ(Get("LightSaberInGameScreen._btnBack._interactable"), false);
    // The press is never released, so hiding the screen has to stop the looping hum itself.
    UIManager::Instance()->HideScreen<LightSaberInGameScreen>();
    Wait(0);
    EXPECT_THAT(Each("sound_stop", "clip"), ElementsAre("Lightsaber_Hold_Loop"));
}

TEST_F(SaberTest, UltimateThundersUntilTheEnergyIsSpentAndRefilled) {
    Tap("LightSaberInGameScreen._btnUltimate");
    // At the plain rate of a tenth per second, 7.5 s would leave a quarter of the bar. The popup
    // therefore also shows that the ultimate drains faster.
    Hold(7.5);
    EXPECT_THAT(Each("log", "text"), Contains("Play effect").Times(3));
    EXPECT_THAT(Showing(), Contains("RefillPopUp"));
    Tap("RefillPopUp._btnReload");
    Wait(0.6);
    events.clear();
    // Falls within the refill: the press is ignored as a whole, so it makes no sound and takes
    // nothing from the bar.
    Hold(0.5);
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_EQ(Number("LightSaberInGameScreen._energyBar.fill"), 1);
    Tap(kMiddle);
    EXPECT_THAT(Sounds(), ElementsAre("Lightsaber_Press", "Lightsaber_Release"));
}

struct VapeTest : GameTest {
    VapeTest() { OpenToy("_btnVape", "VapeItem"); }

    /// The world as the camera sees it now, in front of the vape's night and in front of another backdrop.
    struct PuffLook {
        double mostBurnt = 0;   ///< The largest share of its pixels that are full in a channel, in any frame.
        double saturation = 0;  ///< The mean saturation of its pixels in all frames.
    };

    // Measures only the puff's pixels, found by comparing each frame with one taken after the puff
    // is gone. All frames must have the size of that one, since both are read at the same index.
    // Pixels are four bytes apart and the fourth is not used. Saturation is the spread of the
    // channels over the highest: 255, 79, 216 gives 176 / 255, or about 0.69.
    static PuffLook Look(const std::vector<Pixels>& frames, const Pixels& after) {
        PuffLook look;
        int pixels = 0;
        for (const Pixels& frame : frames) {
            int covered = 0;
            int burnt = 0;
            for (std::size_t pixel = 0; pixel < frame.bytes.size(); pixel += 4) {
                const auto [lowest, highest] =
                    std::minmax({frame.bytes[pixel], frame.bytes[pixel + 1], frame.bytes[pixel + 2]});
                int lift = 0;
                for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
                    lift += frame.bytes[channel] - after.bytes[channel];
                if (lift < 60) continue;
                ++covered;
                burnt += highest == 255;
                look.saturation += highest == 0 ? 0 : static_cast<double>(highest - lowest) / highest;
            }
            pixels += covered;
            // Burning is judged by the worst frame, so that one bad moment is not averaged away.
            // Saturation is averaged over the pixels of all frames together.
            if (covered > 0) look.mostBurnt = std::max(look.mostBurnt, static_cast<double>(burnt) / covered);
        }
        // Without a single puff pixel the divisor is 1 and the saturation stays 0, which fails a
        // lower bound instead of dividing by zero.
        look.saturation /= std::max(pixels, 1);
        return look;
    }

    // Takes both pictures without a wait between them, so that the puff has no game time to move
    // and the backdrop makes the difference. The vape's backdrop is put back at the end because
    // later pictures rely on it.
    static std::pair<Pixels, Pixels> RenderOverTwoBackdrops() {
        const auto render = [] { return CameraController::Instance()->CurrentMainCamera()->Render({108, 192}); };
        Pixels night = render();
        GameController::Instance()->SetUpBackGround(MODEGAME::GUN);
        Pixels other = render();
        GameController::Instance()->SetUpBackGround(MODEGAME::VAPE);
        return {std::move(night), std::move(other)};
    }
};

TEST_F(VapeTest, TheLengthOfTheDrawDecidesTheBreath) {
    const std::tuple<double, std::string, long> cases[] = {
        {0.5, "blow_15", 50}, {1, "blow_30", 100}, {1.9, "Vape_Couch_Male", 240}};
    for (const auto& [draw, breath, at] : cases) {
        events.clear();
        Hold(draw);
        // A press right after the draw must not start another: the sounds below hold one draw and
        // one breath. The longest draw coughs half a second after its release, at 1.9 + 0.5 = 2.4
        // s.
        Tap(kMiddle);
        Wait(2.6);
        EXPECT_THAT(Sounds(), ElementsAre("Vape_Holding", breath));
        EXPECT_THAT(Times("sound"), ElementsAre(0, at));
        EXPECT_EQ(Number("VapeInGameScreen._lungFill.fill"), 1);
    }
}

// Vapour adds light to what is behind it: an opaque cloud would hide the backdrop, and could be no lighter than its
// juice.
TEST_F(VapeTest, APuffLetsTheBackdropThroughAndIsLighterThanItsJuiceAtItsCore) {
    Hold(0.5);
    Wait(0.4);
    const auto [puff, puffOverOther] = RenderOverTwoBackdrops();
    // Lets the puff clear, so that the next pair shows the bare backdrops to compare with.
    Wait(2.6);
    const auto [night, other] = RenderOverTwoBackdrops();
    const auto lightness = [](const Pixels& frame, std::size_t pixel) {
        return frame.bytes[pixel] + frame.bytes[pixel + 1] + frame.bytes[pixel + 2];
    };
    int clouded = 0;
    int hidden = 0;
    int lightestGreen = 0;
    for (std::size_t pixel = 0; pixel < puff.bytes.size(); pixel += 4) {
        if (lightness(puff, pixel) - lightness(night, pixel) < 60) continue;
        ++clouded;
        lightestGreen = std::max<int>(lightestGreen, puff.bytes[pixel + 1]);
        const int behind = std::abs(lightness(night, pixel) - lightness(other, pixel));
        const int through = std::abs(lightness(puff, pixel) - lightness(puffOverOther, pixel));
        // A pixel counts as hidden when less than a third of the backdrops' difference shows
        // through. If they differ by 90 there, the puff must let through at least 30.
        if (through < behind / 3) ++hidden;
    }
    // Guards the ratio below: without enough clouded pixels it would say nothing about the puff.
    EXPECT_GT(clouded, 100);
    EXPECT_LT(hidden, clouded / 10);
    // Green is the juice's weakest channel, so added light shows there, while red is already full.
    // The core must pass 79 + 40 = 119.
    EXPECT_GT(lightestGreen, 0x4F + 40);  // the berry juice is #FF4FD8
}

// Where the vapour piles up it must not burn out into a flat patch, nor mix the multicolour juice into white. A pixel
// is the puff's when the puff lightens it by 60 or more, its channels summed, over the same frame after the puff.
TEST_F(VapeTest, APuffNeverBurnsOutAndTheMulticolourOneKeepsItsColours) {
    const auto render = [] { return CameraController::Instance()->CurrentMainCamera()->Render({216, 384}); };
    // The plain juice goes first because a picked juice stays in use for the draws that follow.
    for (const bool multicolour : {false, true}) {
        if (multicolour) {
            Tap("VapeInGameScreen._btnJuice");
            Wait(0.6);
            Go("ItemJuice[7]");
        }
        for (const double draw : {0.5, 1.3}) {
            Hold(draw);
            std::vector<Pixels> frames;
            // Takes 30 pictures over three seconds. The render in the next statement comes after
            // the last wait and serves as the frame without the puff.
            for (int step = 0; step < 30; ++step, Wait(0.1)) frames.push_back(render());
            const PuffLook look = Look(frames, render());
            EXPECT_LE(look.mostBurnt, 0.05) << "juice " << multicolour << ", draw " << draw;
            if (multicolour) {
                EXPECT_GT(look.saturation, 0.32) << "draw " << draw;
            }
        }
    }
}

// The screen may name no juice to begin with: the vape then keeps its own colours until the player picks one.
TEST_F(GameTest, WithoutAFirstJuiceTheVapeKeepsItsColoursUntilAChipIsPicked) {
    LeaveOut("templates/Prefabs/VapeInGameScreen.json", "/VapeInGameScreen/CurrentJuice");
    OpenToy("_btnVape", "VapeItem");
    const auto juice = [] {
        return VapeController::InPlay()
            ->Owner()
            .FindChild("Tank")
            ->FindChild("Juice")
            ->Get<SpriteRenderer>()
            ->GetColor();
    };
    EXPECT_EQ(juice(), Color::Parse("#FFFFFF80"));
    // A draw must also work while no juice is set.
    Hold(0.5);
    Tap("VapeInGameScreen._btnJuice");
    Wait(0.6);
    Go("ItemJuice[2]");
    const Color picked = juice();
    // Only red, green and blue are taken from the picked colour, so its own alpha does not matter.
    EXPECT_EQ((Color{picked.r, picked.g, picked.b}), Color::Parse("#3DF08A"));
}

TEST_F(VapeTest, APressDuringTheRefillDoesNotLockTheScreen) {
    int draws = 0;
    // Draws until the popup joins the screen. The limit of 20 keeps a tank that never empties from
    // looping forever.
    for (; Showing().size() == 1 && draws < 20; ++draws) {
        Hold(1.5);
        Wait(2.4);
    }
    EXPECT_EQ(draws, 6);
    Tap("RefillPopUp._btnReload");
    Wait(0.7);
    // Presses 0.7 s into the refill of two seconds. The wait after it passes the end, where the
    // tank must be full and a new draw must work.
    Hold(0.3);
    Wait(1.2);
    EXPECT_EQ(Number("VapeController._juiceTrans.y"), 0);
    events.clear();
    Hold(0.3);
    EXPECT_THAT(Sounds(), ElementsAre("Vape_Holding", "blow_15"));
}

// A tank that runs dry in a short draw starts a puff of 1.5 s, and the refill takes 2 s: the end of the puff must not
// unlock the refill.
TEST_F(VapeTest, ARefillDuringThePuffOfAnEmptyTankLocksForItsWholeTwoSeconds) {
    for (int draw = 0; draw < 6; ++draw) {
        Hold(1.3);
        Wait(2.4);
    }
    // Six draws of 1.3 s leave a little juice. This press uses it up, and polling in steps of 0.1
    // s lets the release follow soon after the popup.
    Do(std::string("press ") + kMiddle);
    while (Showing().size() == 1) Wait(0.1);
    Do("release");
    Tap("RefillPopUp._btnReload");
    // Past the puff's 1.5 s but short of the refill's 2 s: an unlock by the puff would let the
    // next press sound.
    Wait(1.6);
    events.clear();
    Hold(0.2);
    EXPECT_THAT(Sounds(), IsEmpty());
    Wait(0.4);
    EXPECT_EQ(Number("VapeController._juiceTrans.y"), 0);
    Hold(0.2);
    EXPECT_THAT(Sounds(), ElementsAre("Vape_Holding", "blow_15"));
}

// Leaving and coming back at once finds the meter still refilling from the last breath. The next draw drains it.
TEST_F(VapeTest, ADrawAfterAQuickReturnDrainsTheLungs) {
    for (const double draw : {0.8, 2.1}) {
        Hold(draw);
        Tap("VapeInGameScreen._btnBack 1");
        Wait(0.5);
        Go("VapeItem._btnOnClick");
        const double before = Number("VapeInGameScreen._lungFill.fill");
        Hold(0.4);
        // Lungs drain by half per second, so 0.4 s takes 0.2. A refill still running against the
        // draw would leave the meter higher.
        EXPECT_NEAR(Number("VapeInGameScreen._lungFill.fill"), before - 0.2, 0.02) << "after a draw of " << draw;
        Wait(4);
    }
}

TEST_F(VapeTest, LeavingInMidDrawEndsTheDrawAndTheJuiceCarriesOver) {
    Tap("VapeInGameScreen._btnJuice");
    Wait(0.6);
    Go("ItemJuice[7]");
    Do("press 0.5,0.5");
    Wait(0.5);
    EXPECT_EQ(Get("VapeInGameScreen._isSelectJuice"), false);
    Tap("VapeInGameScreen._btnBack 1");
    const double breath = Number("VapeInGameScreen._lungFill.fill");
    // The finger stays down all this time. An unchanged meter shows that leaving ended the draw,
    // not the release.
    Wait(3);
    Do("release");
    EXPECT_EQ(Number("VapeInGameScreen._lungFill.fill"), breath);
    // Opens another vape, so the juice has to be remembered outside the one it was picked on.
    Go("VapeItem[1]._btnOnClick");
    EXPECT_EQ(Get("VapeController._spriteJuice.sprite"), "vapes/juice-rainbow");
}

TEST_F(VapeTest, LeavingWhileACoughIsHeldBackStillRefillsTheLungs) {
    Hold(2.1);
    // Leaves within the half second between the release and the cough. The lungs must still
    // refill, and the next draw must end in its ordinary breath.
    Tap("VapeInGameScreen._btnBack 1");
    EXPECT_THAT(Showing(), ElementsAre("VapeGalleryScreen"));
    Wait(2.5);
    Go("VapeItem._btnOnClick");
    EXPECT_EQ(Number("VapeInGameScreen._lungFill.fill"), 1);
    events.clear();
    Hold(0.3);
    Wait(1);
    EXPECT_THAT(Sounds(), ElementsAre("Vape_Holding", "blow_15"));
}

TEST_F(VapeTest, ZoomWaitsForTheJuiceListAndASecondPressCancelsIt) {
    Tap("VapeInGameScreen._btnJuice");
    Tap("VapeInGameScreen._btnZoom");
    Wait(0.3);
    // Comes while the first zoom is still waiting for the list to close, so the camera must keep
    // its normal size.
    Tap("VapeInGameScreen._btnZoom");
    Wait(1);
    EXPECT_NEAR(Number("Camera._orthographicSize"), Number("VapeItem._config.OrthorgraphicSize"), 1e-4);
    Tap("VapeInGameScreen._btnZoom");
    Wait(0.6);
    EXPECT_EQ(Get("Camera._orthographicSize"), Get("VapeItem._config.ZoomOrthorSize"));
    EXPECT_EQ(Number("VapeInGameScreen._btnBack.x"), -160);
    EXPECT_EQ(Number("VapeInGameScreen._btnZoom.y"), -80);
}

}  // namespace
