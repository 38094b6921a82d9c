#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "App/PocketToys.h"
#include "Engine/Types/Json.h"
#include "Host/Headless/HeadlessHost.h"

/// Plays the shipped game on the headless host, by the commands of docs/playtest.md.
class Playtest : public Object {
public:
    static constexpr float kFrame = 1.f / 60;

    /// Throws as PocketToys does.
    explicit Playtest(const std::filesystem::path& dataFolder, const HeadlessHost::Options& options = {},
                      const AssetFolders& assets = PocketToys::InstalledAssets());
    ~Playtest() override { _game.reset(); }

    /// Runs one command and gives its answer. A bad command is an error answer.
    Json Execute(const std::string& line);
    /// A target as the commands take it, in pixels from the screen's top left. Throws ArgumentError.
    static Vec2 Locate(const std::string& target, const LocalServices& services);
    bool HasQuit() const { return !_game; }
    /// Why the game stopped by itself, if it did.
    const std::optional<std::string>& Failure() const { return _failure; }

    /// The game, until it has quit.
    PocketToys& Game() { return _game.value(); }

private:
    using Words = std::istringstream;

    void ListenToHost();
    void Report(const Json& event);
    Json Run(Words& words);

    Json Wait(Words& words);
    Json Press(Words& words) { return Point(PointerInput::Kind::Press, words); }
    Json Move(Words& words) { return Point(PointerInput::Kind::Move, words); }
    Json Release(Words& words);
    Json Tap(Words& words);
    Json Accelerate(Words& words);
    Json Network(Words& words);
    Json Pause(Words& words);
    Json Resume(Words& words);
    Json Showing(Words& words);
    Json Count(Words& words);
    Json Get(Words& words);
    Json Screenshot(Words& words);
    Json Quit(Words& words);

    Json Point(PointerInput::Kind kind, Words& words);
    void Send(PointerInput::Kind kind, int finger);
    void RunFrame();

    HeadlessHost _host;
    Json _events = Json::array();
    std::map<int, Vec2> _fingers;
    int _lastFinger = 0;
    std::optional<PocketToys> _game;
    std::optional<std::string> _failure;
};
