/*
 * Runs the game in a window, one frame at a time, and feeds it scripted pointer events. Press,
 * Move and Release queue an event and then run a frame through RunFrame, which measures it; the
 * longer scripts are built from these. The position of each finger is remembered between calls, so
 * a release needs no target.
 */
#include "WindowedGame.h"

#include <cmath>
#include <fstream>

#include <fmt/core.h>

#include "App/Playtest/Playtest.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/World.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

WindowedGame::WindowedGame(Advertisements advertisements) : _host({PocketToys::kName, Size(540, 960), {}}) {
    // The settings are written before the game is built on the same folder. The stream is a
    // temporary, so the file is closed by the end of this statement. Doubled braces are literal
    // ones in the format string.
    std::ofstream(_data.Path() / "local_services.json") << fmt::format(
        R"({{"ads": {{"fill": {}}}, "consent": {{"required": false}}}})", advertisements == Advertisements::Shown);
    _game.emplace(_host.GetPorts(), _data.Path());
    _game->Services().Reported.Add(Handler<const Json&>([this](const Json&) { ++_outwardEvents; }));
    Log::Written.Add(_countLogLine);
    _frames.emplace(_game->GetRuntime());
    _game->Launch();
}

WindowedGame::~WindowedGame() {
    // The game goes first, while the log handler is still attached, so lines logged during its
    // shutdown are counted too. The handler must then be removed before this object's members are
    // gone.
    _game.reset();
    Log::Written.Remove(_countLogLine);
}

FrameTimes WindowedGame::RunFrame() {
    FrameTimes times;
    times.whole = SecondsOf([this] { _host.RunFrame(*_frames); });
    times.step = _frames->LastStep();
    return times;
}

std::vector<FrameTimes> WindowedGame::Wait(double seconds) {
    std::vector<FrameTimes> frames;
    // Rounded to whole frames: 0.5 s is 30 frames of a 60th, and a time under half a frame runs
    // none.
    for (long left = std::lround(seconds / Uncapped::kFrame); left > 0; --left) frames.push_back(RunFrame());
    return frames;
}

FrameTimes WindowedGame::Point(PointerInput::Kind kind, const std::string& target, int finger) {
    _fingers[finger] = Playtest::Locate(target, _game->Services());
    _frames->Send({kind, finger, _fingers[finger]});
    return RunFrame();
}

FrameTimes WindowedGame::Press(const std::string& target, int finger) {
    return Point(PointerInput::Kind::Press, target, finger);
}

FrameTimes WindowedGame::Move(const std::string& target, int finger) {
    return Point(PointerInput::Kind::Move, target, finger);
}

FrameTimes WindowedGame::Release(int finger) {
    _frames->Send({PointerInput::Kind::Release, finger, _fingers[finger]});
    return RunFrame();
}

void WindowedGame::Tap(const std::string& target) {
    Press(target);
    Release();
}

std::vector<FrameTimes> WindowedGame::Hold(double seconds, const std::string& target) {
    std::vector<FrameTimes> frames{Press(target)};
    // The press has already run one frame, so the wait is one shorter. Holding for 0.5 s gives 1 +
    // 29 + 1 = 31 frames, the last being the release.
    for (const FrameTimes& frame : Wait(seconds - Uncapped::kFrame)) frames.push_back(frame);
    frames.push_back(Release());
    return frames;
}

void WindowedGame::CloseAdvertisement() {
    Wait(0.1);
    if (_game->Services().FindTarget("ad.close")) Tap("ad.close");
    Wait(0.1);
}

void WindowedGame::WalkToHome() {
    Wait(1.6);
    CloseAdvertisement();
    Tap("LanguageItem[0]");
    Tap("LanguageScreen._btnNext");
    CloseAdvertisement();
    Tap("IntroductionScreen._btnNext");
    Tap("IntroductionScreen._btnNext");
    Tap("IntroductionScreen._btnStart");
    CloseAdvertisement();
    Wait(kHomeButtonsArrive);
    // Taps do not report whether they had an effect, so the end of the walk is checked here.
    if (!Shows("HomeScreen")) throw std::runtime_error("The script did not reach the home screen.");
}

bool WindowedGame::Shows(const std::string& viewClass) const {
    for (const Handle<UIBase>& view : World::Current().FindAll<UIBase>()) {
        if (view->IsShowing() && view->GetName() == viewClass) return true;
    }
    return false;
}

void WindowedGame::UnlockEverything() {
    MiniGameData& save = *DataManager::Instance()->GetData<MiniGameData>();
    for (const MODEGAME mode : {MODEGAME::GUN, MODEGAME::LIGHTSABER, MODEGAME::VAPE}) {
        for (int id = 0; id < 29; ++id) save.GetModeGameSaveData(mode)->UnlockItem(id);
    }
}
