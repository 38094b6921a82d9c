#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "App/PocketToys.h"
#include "Engine/Core/Log.h"
#include "Host/Window/WindowHost.h"
#include "Measure.h"

/// The shipped game in a 540 x 960 window, without the consent form, played by a script. Its frames run uncapped, each
/// a 60th of a second of game time, so a script repeats whatever the machine.
class WindowedGame {
public:
    enum class Advertisements { None, Shown };

    explicit WindowedGame(Advertisements advertisements = Advertisements::None);
    ~WindowedGame();

    FrameTimes RunFrame();
    /// Runs a number of seconds of game time.
    std::vector<FrameTimes> Wait(double seconds);

    /// Each sends one pointer event and runs one frame. A target is "X,Y" in shares of the screen from its top left,
    /// or the path of a widget, as the playtest tool takes them.
    FrameTimes Press(const std::string& target, int finger = 0);
    FrameTimes Move(const std::string& target, int finger = 0);
    FrameTimes Release(int finger = 0);
    void Tap(const std::string& target);
    /// Closes the advertisement that covers the screen, if one does.
    void CloseAdvertisement();
    std::vector<FrameTimes> Hold(double seconds, const std::string& target = kMiddle);

    /// From the loading scene through the language and introduction screens to the home screen.
    void WalkToHome();
    /// Whether the view of that class is showing.
    bool Shows(const std::string& viewClass) const;
    /// Makes every model of every toy free to play.
    void UnlockEverything();
    /// How many events have left the game so far: advertisements, analytics, log lines and the like.
    long OutwardEvents() const { return _outwardEvents; }

    static constexpr const char* kMiddle = "0.5,0.5";
    /// Seconds in which the home screen's buttons slide in. They take no tap before.
    static constexpr double kHomeButtonsArrive = 1.5;

private:
    FrameTimes Point(PointerInput::Kind kind, const std::string& target, int finger);

    ScratchFolder _data;
    WindowHost _host;
    std::optional<PocketToys> _game;
    std::optional<Uncapped> _frames;
    /// Where each finger was last.
    std::map<int, Vec2> _fingers;
    long _outwardEvents = 0;
    Handler<LogLevel, std::string_view> _countLogLine{[this](LogLevel, std::string_view) { ++_outwardEvents; }};
};
