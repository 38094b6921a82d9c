/*
 * Drives an application from a real window. Each frame handles the waiting events, steps the
 * application by the clock, and then either draws and sleeps until the next frame is due or, while
 * paused, waits for an event. WindowHost only forwards to its Loop, which owns the window,
 * painter, sound, device and clock. Sound and sensors are opened after the first frame.
 */
#include "Host/Window/WindowHost.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "Engine/Core/Errors.h"
#include "Host/Drawing/HostRenderer.h"
#include "Host/Sound/Speakers.h"
#include "Host/Window/ChoosePainter.h"
#include "Host/Window/FrameClock.h"
#include "Host/Window/Pointers.h"
#include "Host/Window/QuitSignals.h"
#include "Host/Window/RealDevice.h"
#include "Host/Window/Window.h"

namespace {

constexpr int kPausedStepMilliseconds = 100;

std::filesystem::path UserDataFolder() {
    // A relative path is ignored, as the XDG rules demand, and the home folder is used instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // With no HOME the user database is asked, and failing that the current folder serves.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local/share";
}

}  // namespace

// The members depend on their order: the painter is made from the window and the renderer from the
// painter, and they are destroyed the other way round.
class WindowHost::Loop {
public:
    explicit Loop(const Options& options) : _window(options.title, options.size), _icon(options.icon) {
        _window.Show();
    }

    Ports GetPorts() { return {_renderer, _speakers, _device}; }

    bool IsClosed() const { return _closed || _signals.Arrived(); }

    void RunFrame(Application& application) {
        const bool isFirst = !std::exchange(_started, true);
        // Replaces the clock that was made with the loop, so that nothing it held from before the
        // first frame reaches the first Tick.
        if (isFirst) _clock = {};
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
        application.Step(_clock.Tick());
        _device.EndFrame();
        if (_paused) {
            // The null leaves the event in the queue for the next frame to poll. With no events a
            // paused application is still stepped about ten times a second.
            SDL_WaitEventTimeout(nullptr, kPausedStepMilliseconds);
        } else {
            Show(application);
        }
        // Comes after the drawing, so that opening the hardware does not hold up the first
        // picture.
        if (isFirst) FinishStartingUp(application);
    }

private:
    /// What the first frame need not wait for.
    void FinishStartingUp(Application& application) {
        try {
            if (!_icon.empty()) _window.SetIcon(_icon.replace_extension(".png"));
        } catch (const IoError& error) {
            // A missing or broken icon stops the application through its own channel instead of
            // throwing out of RunFrame. Sound and sensors are opened all the same.
            application.Stop(error.what());
        }
        _speakers.Open();
        _device.OpenHardware();
    }

    void Show(Application& application) {
        // Asked for every frame, so a change of rate or vertical sync takes effect at once.
        const FramePacing pacing = application.Pacing();
        _painter->SetVerticalSync(pacing.verticalSync);
        application.Draw();
        _clock.SleepUntilNextFrame(pacing.framesPerSecond);
    }

    void Handle(const SDL_Event& event, Application& application) {
        // Passes both sizes because events come in the desktop's units, while the painter's screen
        // may have more pixels.
        _pointers.Handle(event, {_window.GetSize(), _painter->ScreenSize()}, application);
        _device.Handle(event);
        switch (event.type) {
            case SDL_QUIT: _closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true, application);
            case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false, application);
            // Whatever the window event was, the visibility is looked up again, so hiding,
            // minimizing and restoring need no cases of their own.
            case SDL_WINDOWEVENT: return SetPaused(!_window.IsVisible(), application);
            default: break;
        }
    }

    void SetPaused(bool paused, Application& application) {
        // Window events come often, and only a real change may reach the application and the
        // speakers.
        if (std::exchange(_paused, paused) == paused) return;
        application.SetPaused(paused);
        _speakers.SetPaused(paused);
    }

    QuitSignals _signals;
    Window _window;
    std::filesystem::path _icon;
    std::unique_ptr<Painter> _painter = ChoosePainter(_window.Native());
    HostRenderer _renderer{*_painter};
    Speakers _speakers;
    RealDevice _device;
    Pointers _pointers;
    FrameClock _clock;
    bool _paused = false;
    bool _closed = false;
    bool _started = false;
};

std::filesystem::path WindowHost::DefaultDataFolder() {
    return UserDataFolder() / "pocket-toys";
}

WindowHost::WindowHost(const Options& options) : _loop(std::make_unique<Loop>(options)) {}

// Defined here because the unique_ptr needs the complete Loop to delete it.
WindowHost::~WindowHost() = default;

Ports WindowHost::GetPorts() {
    return _loop->GetPorts();
}

void WindowHost::RunFrame(Application& application) {
    _loop->RunFrame(application);
}

bool WindowHost::IsClosed() const {
    return _loop->IsClosed();
}

void WindowHost::Run(Application& application) {
    while (!IsClosed()) RunFrame(application);
}
