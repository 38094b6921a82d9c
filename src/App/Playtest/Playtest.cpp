/*
 * Plays the game by text commands on a host without a window. Execute looks a command up through
 * Run, catches what it throws, and answers with the result and the events gathered since the last
 * answer. Time moves only in RunFrame, which waits and pointer commands call, so the other
 * commands act between frames. Once the game is reset, by quitting or by a fatal error, Run
 * refuses further commands.
 */
#include "App/Playtest/Playtest.h"

#include <cmath>

#include "App/Playtest/FieldPath.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"
#include "Host/Png.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

namespace {

// In seconds. At 60 frames a second this is 160,704,000 frames, which still fits a 32-bit long in
// Wait.
constexpr double kLongestWait = 31 * 24 * 3600;

template <class T>
T Take(std::istringstream& words, const std::string& what) {
    T value{};
    if (!(words >> value)) throw ArgumentError("Expected " + what + ".");
    return value;
}

bool IsAtEnd(std::istringstream& words) {
    // Reading a last word up to the end of the line already sets eof. Trailing blanks do not, so
    // they are skipped before asking again.
    return words.eof() || (words >> std::ws).eof();
}

void ExpectEnd(std::istringstream& words) {
    if (!IsAtEnd(words)) throw ArgumentError("Unexpected " + Take<std::string>(words, "a word"));
}

template <class T>
T TakeLast(std::istringstream& words, const std::string& what) {
    T value = Take<T>(words, what);
    ExpectEnd(words);
    return value;
}

int TakeFinger(std::istringstream& words) {
    return IsAtEnd(words) ? 0 : TakeLast<int>(words, "a finger's number");
}

// Reading "0.5,0.25" as a number stops at the comma, which is then taken as a character. Anything
// after the second number is an error.
Vec2 ParseShares(const std::string& text) {
    std::istringstream numbers(text);
    const auto x = Take<float>(numbers, "X,Y");
    if (Take<char>(numbers, "X,Y") != ',') throw ArgumentError("Expected X,Y.");
    return {x, TakeLast<float>(numbers, "X,Y")};
}

}  // namespace

Playtest::Playtest(const std::filesystem::path& dataFolder, const HeadlessHost::Options& options,
                   const AssetFolders& assets)
    : _host(options) {
    // The listeners come before the game, and its Reported handler before Launch, so events from
    // starting up are kept. They go out with the first command's answer.
    ListenToHost();
    _game.emplace(_host.GetPorts(), dataFolder, assets);
    _game->Services().Reported.Add(this, &Playtest::Report);
    _game->Launch();
}

void Playtest::ListenToHost() {
    _host.SoundStarted.Add(this, [this](const Playback& sound) {
        // The clip is the file's name without folder or extension.
        Report({{"kind", "sound"}, {"clip", sound.file.stem().string()}, {"loop", sound.loop}, {"muted", sound.muted}});
    });
    _host.SoundStopped.Add(this, [this](const Playback& sound) {
        Report({{"kind", "sound_stop"}, {"clip", sound.file.stem().string()}});
    });
    _host.Vibrated.Add(this, [this](auto length) { Report({{"kind", "vibrate"}, {"ms", length.count()}}); });
    Log::Written.Add(this, [this](LogLevel level, std::string_view text) {
        Report(level == LogLevel::Exception ? Json{{"kind", "exception"}, {"text", text}}
                                            : Json{{"kind", "log"}, {"level", Log::LevelName(level)}, {"text", text}});
    });
}

// Times are rounded to the frame, so that they read 0.5 and not 0.500000026.
void Playtest::Report(const Json& event) {
    Json stamped = {{"t", std::round(_host.Elapsed() / kFrame) / 60}};
    stamped.update(event);
    _events.push_back(std::move(stamped));
}

Json Playtest::Execute(const std::string& line) {
    Json answer;
    try {
        Words words(line);
        Json value = Run(words);
        answer = {{"ok", true}, {"value", std::move(value)}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Done for failures too, so what happened before an error is told with it. The exchange leaves
    // an empty array for the next command.
    answer["events"] = std::exchange(_events, Json::array());
    return answer;
}

Json Playtest::Run(Words& words) {
    static const std::map<std::string, Json (Playtest::*)(Words&)> kCommands = {
        {"wait", &Playtest::Wait},       {"press", &Playtest::Press},
        {"move", &Playtest::Move},       {"release", &Playtest::Release},
        {"tap", &Playtest::Tap},         {"accelerate", &Playtest::Accelerate},
        {"network", &Playtest::Network}, {"pause", &Playtest::Pause},
        {"resume", &Playtest::Resume},   {"showing", &Playtest::Showing},
        {"count", &Playtest::Count},     {"get", &Playtest::Get},
        {"quit", &Playtest::Quit},       {"screenshot", &Playtest::Screenshot}};
    const auto name = Take<std::string>(words, "a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw ArgumentError("There is no command " + name);
    // Commands use _game without checking it, so this one test protects them all. An unknown name
    // is reported as such even after the game has quit.
    if (HasQuit()) throw OperationError("The game has quit.");
    return (this->*command->second)(words);
}

Json Playtest::Wait(Words& words) {
    const auto seconds = TakeLast<double>(words, "seconds");
    if (seconds < 0 || seconds > kLongestWait) throw ArgumentError("Cannot wait that long.");
    // Rounded to the nearest frame: 0.5 gives 30, while 0.004 gives none and still succeeds.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) RunFrame();
    return nullptr;
}

Json Playtest::Point(PointerInput::Kind kind, Words& words) {
    const auto target = Take<std::string>(words, "a target");
    // Read before Locate, which may scroll a list, so a bad finger number leaves the screen as it
    // was.
    const int finger = TakeFinger(words);
    _fingers[finger] = Locate(target, _game->Services());
    Send(kind, finger);
    return nullptr;
}

Json Playtest::Release(Words& words) {
    Send(PointerInput::Kind::Release, TakeFinger(words));
    return nullptr;
}

Json Playtest::Tap(Words& words) {
    // Press consumes the words, so the finger is taken from _lastFinger, which Send has just set.
    // Press and release each run a frame, two in all.
    Press(words);
    Send(PointerInput::Kind::Release, _lastFinger);
    return nullptr;
}

Json Playtest::Accelerate(Words& words) {
    // Braces evaluate their items from left to right, so the words are taken in the order X, Y, Z.
    _host.SetAcceleration({Take<float>(words, "X"), Take<float>(words, "Y"), TakeLast<float>(words, "Z")});
    return nullptr;
}

Json Playtest::Network(Words& words) {
    static const std::map<std::string, Reachability> kNetworks = {
        {"none", Reachability::None}, {"mobile", Reachability::Mobile}, {"wifi", Reachability::LocalNetwork}};
    const auto network = kNetworks.find(TakeLast<std::string>(words, "a network"));
    if (network == kNetworks.end()) throw ArgumentError("Expected none, mobile or wifi.");
    _host.SetNetwork(network->second);
    return nullptr;
}

Json Playtest::Pause(Words& words) {
    ExpectEnd(words);
    _game->GetRuntime().SetPaused(true);
    return nullptr;
}

Json Playtest::Resume(Words& words) {
    ExpectEnd(words);
    _game->GetRuntime().SetPaused(false);
    return nullptr;
}

Json Playtest::Showing(Words& words) {
    ExpectEnd(words);
    Json names = Json::array();
    for (const Handle<UIBase>& view : World::Current().FindAll<UIBase>()) {
        if (view->IsShowing()) names.push_back(view->GetName());
    }
    return names;
}

Json Playtest::Count(Words& words) {
    return FieldPath::InstancesOf(TakeLast<std::string>(words, "a class")).size();
}

Json Playtest::Get(Words& words) {
    return FieldPath::Read(TakeLast<std::string>(words, "a path"));
}

Json Playtest::Screenshot(Words& words) {
    std::string file;
    // The rest of the line is the file, so its name may contain spaces.
    if (!std::getline(words >> std::ws, file)) throw ArgumentError("Expected a file.");
    SavePng(_game->GetRuntime().Capture(), file);
    return nullptr;
}

Json Playtest::Quit(Words&) {
    _game.reset();
    return nullptr;
}

Vec2 Playtest::Locate(const std::string& target, const LocalServices& services) {
    // Shares become pixels: "0.5,0.5" on a 540 x 960 screen is 270,480. A comma marks this form,
    // and other targets are names or paths.
    if (target.find(',') != target.npos) return ParseShares(target) * Vec2(Screen::GetSize());
    // These prefixes belong to what the local services show over the game, so the services are
    // asked and not the scene.
    const bool isOutside = target.starts_with("ad.") || target.starts_with("consent.");
    const Handle<SceneObject> widget = isOutside ? services.FindTarget(target) : &FieldPath::FindObject(target);
    if (!widget) throw ArgumentError("There is no " + target + " on the screen.");
    return FieldPath::PointAt(*widget);
}

void Playtest::Send(PointerInput::Kind kind, int finger) {
    _lastFinger = finger;
    _game->GetRuntime().Send({kind, finger, _fingers[finger]});
    RunFrame();
}

// A game that has stopped quits, and the command that ran it is answered with the reason.
void Playtest::RunFrame() {
    // The host's clock moves before the game steps, so events reported during the step carry the
    // new time.
    _host.Advance(kFrame);
    try {
        _game->GetRuntime().Step(kFrame);
    } catch (const FatalError& error) {
        // The text is copied before the game is destroyed. Throwing on ends a longer wait at this
        // frame, and Execute makes the error its answer.
        _failure = error.what();
        _game.reset();
        throw;
    }
}
