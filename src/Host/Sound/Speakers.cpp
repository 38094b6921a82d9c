#include "Host/Sound/Speakers.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

namespace {

/// Sound drivers print pages of complaints while they look for a device.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    // Set before the constructor's body runs, so it still refers to the real error output.
    int _terminal = dup(STDERR_FILENO);
};

}  // namespace

Speakers::Speakers() : _silence([] { return static_cast<double>(SDL_GetTicks64()) / 1000; }) {}

void Speakers::Open() {
    if (std::exchange(_opened, true)) return;
    try {
        // Unwinding destroys this before the handler runs, so the message below is logged with
        // error output restored.
        const QuietTerminal quiet;
        _mixer.emplace();
    } catch (const IoError& error) {
        Log::Info(fmt::format("Playing without sound: {}", error.what()));
    }
}

void Speakers::SetPaused(bool paused) {
    if (_mixer) _mixer->SetPaused(paused);
}

std::unique_ptr<Voice> Speakers::Play(const Playback& playback) {
    Open();
    return _mixer ? _mixer->Play(playback) : _silence.Play(playback);
}
