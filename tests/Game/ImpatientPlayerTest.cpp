// A seeded random player. POCKET_TOYS_SEED and POCKET_TOYS_INPUTS choose another or a longer round.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "Engine/Core/DateTime.h"
#include "Engine/Runtime/App.h"
#include "Engine/Types/RecordJson.h"
#include "Engine/UI/Button.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Game/GameTest.h"
#include "Host/Headless/LocalTime.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

namespace {

using namespace std::chrono_literals;

// An unset variable gives the fallback. Text that does not begin with a number makes std::stoul
// throw, while "12x" is read as 12.
unsigned Setting(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoul(text) : fallback;
}

std::string LocalText(std::chrono::system_clock::time_point moment) {
    return fmt::format("{:%FT%T}", fmt::localtime(std::chrono::system_clock::to_time_t(moment)));
}

// Turns dice rolls into playtest commands and checks a few rules after each act. Every command
// passes through Do, so `script` holds the whole round, and `_runs` marks where each launch begins
// in it. A failing round can therefore be written out as a shell script that needs neither the
// dice nor this class.
class ImpatientPlayerTest : public GameTest {
protected:
    void SetUp() override { StartGame(kWithAds, HeadlessHost::Options().start); }

    void TearDown() override {
        if (!HasFailure()) return;
        const auto file = std::filesystem::absolute(fmt::format("impatient-{}.sh", _seed));
        std::ofstream(file) << Replay();
        ADD_FAILURE() << "To repeat it: sh " << file << " <playtest> <an empty folder>";
    }

    void Act() {
        // CheckRules reads the events of this act alone; events left over from the act before
        // would count a reward twice.
        events.clear();
        // Noted before the act, because the act may leave the toy, and a vibration from its last
        // moment is still allowed.
        const bool hadToy = HasToy();
        const int finger = Roll(2);
        // The sixteen sides are weights: a press takes two of them, and the default takes the five
        // from 11 to 15, so taps at a target are the commonest act.
        switch (Roll(16)) {
            case 0: Tap(fmt::format("{},{} {}", Roll(100) / 100., Roll(100) / 100., finger)); break;
            case 1: Do(fmt::format("move {},{} {}", Roll(100) / 100., Roll(100) / 100., finger)); break;
            case 2:
            case 3: Do(fmt::format("press {} {}", Aim(), finger)); break;
            case 4:
            case 5: Do(fmt::format("release {}", finger)); break;
            case 6: Do(Roll(4) == 0 ? "accelerate 2 0 0" : "accelerate 0 -1 0"); break;
            case 7: GetInTheWay(); break;
            case 8: Wait(Pick<double>({1.5, 3.05})); break;
            case 9:
            case 10: Wait(Pick<double>({0.05, 0.2, 0.6})); break;
            default: TapOnceOrTwice(fmt::format("{} {}", Aim(), finger));
        }
        CheckRules(hadToy);
    }

    /// Whatever has happened, a patient player gets an answer from the toy and finds the way home.
    void Recover() {
        // Undoes what random acts may leave behind: a lost network, a tilt and either of the two
        // fingers still down. A pause needs no undoing here, since Disturb resumes by itself.
        for (const char* command : {"network wifi", "accelerate 0 -1 0", "release 0", "release 1"}) Do(command);
        // Settle runs before each step, so that nothing covers the button which the step taps.
        // After eight steps the loop gives up, and the assertion below names the screen where it
        // got stuck.
        for (int step = 0; step < 8 && Settle() != "HomeScreen"; ++step) StepTowardsHome(CurrentScreen());
        ASSERT_EQ(CurrentScreen(), "HomeScreen");
    }

private:
    static constexpr const char* kSlowAds = R"({"ads": {"loadSeconds": 4}})";

    /// One run of the game, from its launch to its quit.
    struct Run {
        std::string services;
        std::string date;
        std::size_t firstCommand;  ///< Where its commands start in the script.
    };

    /// Notes a run for the replay, and gives its host's options.
    HeadlessHost::Options NewRun(const char* services, std::chrono::system_clock::time_point date) {
        // The live run starts from the parsed text, not from `date` itself, so it and the replay's
        // --date begin at the same whole second. The script's size is taken before the launch
        // sends anything, so the launch's own taps belong to this run.
        const std::string start = LocalText(date);
        _runs.push_back({services, start, script.size()});
        return {.seed = _seed, .start = ParseLocalTime(start).value()};
    }

    // Launch replaces the Playtest, so the handles in `_views` are gathered anew each time.
    // Showing and Aim depend on them.
    void StartGame(const char* services, std::chrono::system_clock::time_point date) {
        Launch(services, NewRun(services, date));
        _views = World::Current().FindAll<UIBase>();
    }

    /// Quits before the game has finished loading.
    void StartAndQuitAtOnce(const char* services, std::chrono::system_clock::time_point date) {
        // Does without Launch, which would wait 1.6 seconds and answer the consent question.
        // `_views` is not refreshed here, so StartGame has to follow before any view is looked at.
        game.reset();
        dataFolder.Write("local_services.json", services);
        game.emplace(dataFolder.Path(), NewRun(services, date));
        Wait(Pick<double>({0, 0.2, 1}));
        Do("quit");
    }

    /// A shell script that plays every run again, with the playtest program and on the empty folder it is given.
    std::string Replay() const {
        std::string text = "set -e\n";
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            // A run's commands end where the next run's begin, and the last run's at the end of
            // the script. With starts at 0 and 120 and a script of 300 characters, the runs get 0
            // to 119 and 120 to 299.
            const std::size_t end = i + 1 < _runs.size() ? _runs[i + 1].firstCommand : script.size();
            text += fmt::format("echo '{}' > \"$2/local_services.json\"\n", _runs[i].services);
            // The quotes around END keep the shell from expanding anything in the commands. Do
            // ends each command with a line break, so the closing END stands on a line of its own,
            // as a here-document needs.
            text += fmt::format("\"$1\" --data-dir \"$2\" --seed {} --date {} <<'END'\n{}END\n", _seed, _runs[i].date,
                                script.substr(_runs[i].firstCommand, end - _runs[i].firstCommand));
        }
        return text;
    }

    // Gives 0 to sides - 1, and `sides` must not be zero. The numbers of std::mt19937 are fixed by
    // the standard for a seed, and a plain remainder keeps them so, which
    // std::uniform_int_distribution would not promise.
    int Roll(std::size_t sides) { return static_cast<int>(_dice() % sides); }

    // Needs at least one choice. Each pick uses up one number of the dice, so a pick or roll added
    // anywhere changes the rest of the round for the same seed.
    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Roll(choices.size())];
    }

    static bool HasToy() { return static_cast<bool>(GameController::Instance()->gameController); }

    // Reads the views directly, unlike the base class's Showing, which it hides. That one sends a
    // command, and checks made with it would fill the replay script.
    Names Showing(bool screensOnly) const {
        Names names;
        for (const Handle<UIBase>& view : _views) {
            if (view->IsShowing() && (!screensOnly || view->GetLayer() == EUILayer::Screen)) {
                names.push_back(view->GetName());
            }
        }
        return names;
    }

    bool Shows(const std::string& name) const { return std::ranges::count(Showing(false), name) > 0; }
    // Throws if no screen is showing; CheckRules asserts that there is exactly one before it asks.
    std::string CurrentScreen() const { return Showing(true).at(0); }

    /// The toy, or one of the buttons that are showing.
    std::string Aim() {
        // With a toy out, three aims in four go straight to the middle. The rest choose evenly
        // between the middle and the visible buttons.
        if (HasToy() && Roll(4) > 0) return kMiddle;
        Names points = {kMiddle};
        const Vec2 screen = Screen::GetSize();
        for (const Handle<UIBase>& view : _views) {
            if (!view->IsShowing()) continue;
            view->Owner().ForEachInTree([&](const SceneObject& object) {
                if (!object.IsActiveInHierarchy() || !object.Get<Button>()) return;
                const Vec2 at = object.GetRect().ScreenBounds().Center() / screen;
                // Dividing by the screen's size gives shares from 0 to 1, and buttons centred off
                // the screen are left out. Commands count y the other way round, so a button at
                // 0.25 of the height is aimed at as 0.750.
                if (Rect{0, 0, 1, 1}.Contains(at)) points.push_back(fmt::format("{:.3f},{:.3f}", at.x, 1 - at.y));
            });
        }
        return Pick(points);
    }

    void TapOnceOrTwice(const std::string& target) {
        Tap(target);
        if (Roll(4) == 0) Tap(target);
    }

    void GetInTheWay() {
        // One roll in twelve quits. Act comes here once in sixteen inputs, so a restart is due
        // about every 192 inputs, or some eight times in a round of 1600.
        switch (Roll(12)) {
            case 0: return QuitAndComeBack();
            case 1:
            case 2: return Disturb();
            default: return TroubleTheAd();
        }
    }

    /// Quits wherever the player is, or once the game is in the background, and comes back later to the same saves,
    /// perhaps with advertisements that are slow to load or never there. Sometimes the player changes their mind while
    /// it loads, and quits again.
    void QuitAndComeBack() {
        // Taken before the pause and the quit, so it shows what the player had at that moment,
        // which the next launch must load unchanged.
        const std::string saves = Saves();
        const std::chrono::system_clock::time_point now(std::chrono::seconds(DateTime::UniversalNow().UnixSeconds()));
        if (Roll(3) == 0) Do("pause");
        Do("quit");
        const auto later = now + Pick<std::chrono::seconds>({10s, 2h, 25h});
        const std::vector<const char*> services = {kWithAds, kNoFill, kSlowAds};
        // The aborted run waits one second at most before it quits, and the full run starts ten
        // seconds after its date, so the clock does not step back between them.
        if (Roll(3) == 0) StartAndQuitAtOnce(Pick(services), later);
        StartGame(Pick(services), later + 10s);
        EXPECT_EQ(Saves(), saves) << "the saves were not loaded as they were left";
        EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "preferences.json.damaged"));
    }

    /// Taps the advertisement, closes it at once or about when it rewards, or loses the network while it shows.
    void TroubleTheAd() {
        const bool isFullScreen = static_cast<bool>(game->Game().Services().FindTarget("ad.close"));
        // Without a full-screen advertisement to close, the choice is fixed at 3, which leads to
        // CloseAd.
        switch (isFullScreen ? Roll(4) : 3) {
            case 0: Tap("ad.body"); break;
            case 1:
                Do("network none");
                Wait(Pick<double>({0.5, 3.05}));
                // In the other half of the cases the network stays lost, and later acts have to
                // cope with that until Disturb or Recover brings it back.
                if (Roll(2) == 0) Do("network wifi");
                break;
            case 2:
                Wait(Pick<double>({1, 2.9, 3.05}));
                // Looked up again, because the advertisement may have gone during the wait, and a
                // refused tap would fail the test.
                if (game->Game().Services().FindTarget("ad.close")) Tap("ad.close");
                break;
            default: CloseAd();
        }
    }

    void Disturb() {
        const bool leaves = Roll(2) == 0;
        Do(leaves ? "pause" : "network none");
        Wait(Pick<double>({0.1, 2}));
        Do(leaves ? "resume" : Pick<std::string>({"network wifi", "network mobile"}));
    }

    void CheckRules(bool hadToy) {
        // Has to come first: CurrentScreen below relies on a screen being there.
        ASSERT_EQ(Showing(true).size(), 1u);
        const std::size_t toys = GameController::Instance()->Owner().Children().size();
        EXPECT_EQ(toys, CurrentScreen().ends_with("InGameScreen") ? 1u : 0u);
        EXPECT_TRUE(Shows("LightSaberInGameScreen") ||
                    !Framework::AudioManager::Instance()->IsSoundPlaying(ESound::Lightsaber_Hold_Loop));
        // Reads as a condition: if there was no toy before the act and there is none after it,
        // nothing may have vibrated.
        EXPECT_TRUE(hadToy || HasToy() || Times("vibrate").empty());
        for (const Json& event : events) {
            // Adds one for each rewarded event and nothing for others. The kind is tested first,
            // so `params` is read from analytics events alone.
            _rewards += event["kind"] == "analytics" &&
                        event["params"].value("placement", "") == "RewardedVideoAdRewardedEvent";
        }
        // A reward need not unlock anything, so fewer unlocks than rewards are fine, but an unlock
        // without a reward is not.
        EXPECT_LE(CountUnlocks(), _rewards);
    }

    static std::string Saves() {
        return RecordJson::Write(UserData::Current().UserSaveDataSave()) +
               RecordJson::Write(DataManager::Instance()->GetData<MiniGameData>()->GetModeGameData());
    }

    static std::size_t CountUnlocks() {
        std::size_t unlocks = UserData::Current().UserSaveDataSave().ListIdBackgroundUnlock.size();
        for (const auto& mode : DataManager::Instance()->GetData<MiniGameData>()->GetModeGameData().ListData) {
            unlocks += mode.ItemUnlockList.size();
        }
        return unlocks;
    }

    /// Closes whatever lies over the screen, and lets every lock run out.
    std::string Settle() {
        // Closing one layer may uncover or bring up another, hence the three rounds. Each waits at
        // least 1.7 seconds, CloseAd's pauses included, so the game gets more than five seconds in
        // all.
        for (int layer = 0; layer < 3; ++layer) {
            events.clear();
            CloseAd();
            if (Shows("RefillPopUp")) Go("RefillPopUp._btnReload");
            if (Shows("SettingsPopup")) Tap("SettingsPopup._closeButton");
            Wait(1.5);
            // Passing true switches off the vibration rule, as a toy may have been out before.
            CheckRules(true);
        }
        return CurrentScreen();
    }

    void StepTowardsHome(const std::string& screen) {
        if (screen == "LanguageScreen") return WalkToHome();
        if (screen == "IntroductionScreen") return Tap("IntroductionScreen._btnNext");
        // A toy's screen does not return here: after the toy has been tried, it is left by its
        // back button, as a gallery is.
        if (screen.ends_with("InGameScreen")) PlayOnceAndBringBackTheButtons(screen);
        Go(screen + "._btnBack");
    }

    void PlayOnceAndBringBackTheButtons(const std::string& screen) {
        // Only sounds made by the hold below may count as the toy's answer.
        events.clear();
        Hold(0.2);
        // A gun's last bullet is silent, and brings up the refill offer instead.
        EXPECT_TRUE(!Sounds().empty() || Shows("RefillPopUp")) << screen << " does not answer";
        Settle();
        // The screen's name is tested before the member in the lines below, so a path is asked for
        // only on the screen it belongs to.
        if (Get(screen + "._uiObj.active") == false) Tap(screen + "._btnHideUI");
        if (screen == "GunInGameScreen" && Get(screen + "._isHide") == true) Tap(screen + "._btnHide");
        if (screen == "VapeInGameScreen" && Get(screen + "._isZoom") == true) Tap(screen + "._btnZoom");
        Wait(0.6);
    }

    // Must stay above `_dice`, since members are initialised in the order of their declaration.
    unsigned _seed = Setting("POCKET_TOYS_SEED", 1);
    std::mt19937 _dice{_seed};
    std::vector<Handle<UIBase>> _views;
    // Runs on across quits and launches, as the unlocks in the saves do.
    std::size_t _rewards = 0;
    std::vector<Run> _runs;
};

TEST_F(ImpatientPlayerTest, NeverBreaksTheGame) {
    constexpr unsigned kInputsBetweenRecoveries = 250;
    const unsigned inputs = Setting("POCKET_TOYS_INPUTS", 1600);
    // Stops at the first failure, so the replay ends close to the act that caused it. With 1600
    // inputs, Recover runs six times, after inputs 250 to 1500.
    for (unsigned input = 1; input <= inputs && !HasFailure(); ++input) {
        Act();
        if (input % kInputsBetweenRecoveries == 0) Recover();
    }
    Do("quit");
}

}  // namespace
