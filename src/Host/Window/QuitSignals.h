#pragma once

#include <array>
#include <atomic>
#include <csignal>

/// While it lives, SIGINT, SIGTERM and SIGHUP (a closed terminal) ask the game to quit instead of ending the process,
/// so that the quit steps still save. SIGPIPE is ignored: a write to a closed pipe fails as an error instead.
class QuitSignals {
public:
    QuitSignals() {
        for (std::size_t i = 0; i < kQuits.size(); ++i) _before[i] = std::signal(kQuits[i], Note);
        _beforePipe = std::signal(SIGPIPE, SIG_IGN);
    }
    ~QuitSignals() {
        for (std::size_t i = 0; i < kQuits.size(); ++i) std::signal(kQuits[i], _before[i]);
        std::signal(SIGPIPE, _beforePipe);
        _arrived = false;
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Arrived() const { return _arrived; }

private:
    using Handler = void (*)(int);
    static constexpr std::array kQuits{SIGINT, SIGTERM, SIGHUP};

    static void Note(int) { _arrived = true; }

    static inline std::atomic<bool> _arrived = false;
    std::array<Handler, kQuits.size()> _before{};
    Handler _beforePipe = SIG_DFL;
};
