/*
 * Builds the engine from its ports and settings and drives it frame by frame. Step runs the logic
 * in a fixed order, while Draw and Capture share PaintFrame and differ only in where the quads go.
 * The App, Screen and Device functions at the end forward to the current Runtime, so they need one
 * to exist.
 */
#include "Engine/Runtime/Runtime.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Runtime/App.h"
#include "Engine/Runtime/EngineTypes.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.json";

std::vector<std::filesystem::path> WithPreferences(std::vector<std::filesystem::path> files) {
    files.emplace_back(kPreferencesFile);
    return files;
}

}  // namespace

// Members are built in the order the header declares them. _settings must stay above those that
// read it, because the parameter has been moved from by then.
Runtime::Runtime(const Ports& ports, RuntimeSettings settings)
    : _ports(ports),
      _settings(std::move(settings)),
      _dataFolder(_settings.dataFolder, WithPreferences(_settings.savedFiles)),
      _preferences(_settings.dataFolder / kPreferencesFile),
      _resources(_settings.assets, ports.renderer) {
    RegisterEngineTypes();
    ports.renderer.SetFontFolder(_settings.assets.baked / "fonts");
    Random::Seed(ports.device.RandomSeed());
}

void Runtime::Send(const PointerInput& input) {
    if (!_paused) _pointers.Queue(input);
}

void Runtime::Step(double realSeconds) {
    // Only real time moves on here. A stop reason given meanwhile is thrown by the next full step.
    if (_paused || _world.IsTearingDown()) {
        _clock.realNow += realSeconds;
        return;
    }
    _clock.BeginFrame(realSeconds);
    _debugLines.RunFrame();
    _sceneLoader.RunFrame();
    _world.RunFirstFrames();
    RunPhysicsSteps();
    _pointers.RunFrame();
    // Run again for components that the physics routines or pointer handlers have just switched
    // on, so that OnFirstFrame still precedes their OnFrame.
    _world.RunFirstFrames();
    _world.RunFrame();
    _scheduler.Run(FramePhase::Update);
    _tweens.RunFrame();
    _world.RunLayout();
    _scheduler.Run(FramePhase::EndOfFrame);
    _world.RunDestructions();
    ThrowIfStopped();
}

void Runtime::Stop(std::string reason) {
    if (_stopped) return;
    Log::Error("The game stops: " + reason);
    _stopped = std::move(reason);
}

void Runtime::ThrowIfStopped() {
    if (auto failure = _resources.TakeFailure()) Stop(std::move(*failure));
    if (auto failure = _ports.renderer.TakeFailure()) Stop(std::move(*failure));
    // The reason is cleared as it is thrown, so one stop throws once.
    if (_stopped) throw FatalError(*std::exchange(_stopped, std::nullopt));
}

void Runtime::RunPhysicsSteps() {
    // Catches up in whole steps and carries the rest over: with a step of 0.02 and 0.05 seconds
    // due, two run and 0.01 is left.
    while (Time::HasPassed(Clock::kPhysicsStep, _physicsTime)) {
        _physicsTime += Clock::kPhysicsStep;
        _scheduler.Run(FramePhase::PhysicsStep);
    }
}

void Runtime::PaintFrame() {
    _stage.Gather();
    _drawList.Begin(Screen::GetSize());
    Log::Contain(Log::Where("Stage.PaintScreen"), [this] { _stage.PaintScreen(_drawList); });
}

void Runtime::Draw() {
    PaintFrame();
    _ports.renderer.Present(_drawList.Quads());
}

Pixels Runtime::Capture() {
    PaintFrame();
    return _ports.renderer.Capture(_drawList.Quads(), _drawList.Target());
}

void Runtime::SetPaused(bool paused) {
    _paused = paused;
    if (paused) _pointers.Interrupt();
    _world.NotifyPause(paused);
    // Saved after the pause handlers, so that what they change is kept.
    if (paused) _preferences.Save();
}

void Runtime::Quit() {
    _world.TearDown();
    _preferences.Save();
}

Device& Device::Current() {
    return App::GetPorts().device;
}

const std::filesystem::path& App::DataPath() {
    return Runtime::Current().Settings().dataFolder;
}

const std::string& App::ProductName() {
    return Runtime::Current().Settings().productName;
}

const std::string& App::Identifier() {
    return Runtime::Current().Settings().identifier;
}

FramePacing& App::Pacing() {
    return Runtime::Current().MutablePacing();
}

const Ports& App::GetPorts() {
    return Runtime::Current().GetPorts();
}

bool App::IsDesignMode() {
    return Runtime::Current().IsDesignMode();
}

void App::Stop(std::string reason) {
    Runtime::Current().Stop(std::move(reason));
}

Rect Screen::SafeArea() {
    const Vec4 insets = Device::Current().ScreenInsets();
    // The insets come as left, top, right, bottom. On a 1000 by 2000 screen, 10, 80, 20, 40 give
    // the corners (10, 40) and (980, 1920).
    return Rect::Between({insets[0], insets[3]}, Vec2(GetSize()) - Vec2(insets[2], insets[1]));
}

Size Screen::GetSize() {
    return glm::max(App::GetPorts().renderer.ScreenSize(), 1);
}
