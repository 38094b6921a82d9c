#pragma once

#include <atomic>
#include <csignal>

/// While it lives, SIGINT and SIGTERM ask the game to quit instead of ending the process.
class QuitSignals {
public:
    QuitSignals() = default;
    ~QuitSignals() {
        std::signal(SIGINT, _onInterrupt);
        std::signal(SIGTERM, _onTerminate);
        _arrived = false;
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Arrived() const { return _arrived; }

private:
    static void Note(int) { _arrived = true; }

    static inline std::atomic<bool> _arrived = false;
    void (*_onInterrupt)(int) = std::signal(SIGINT, Note);
    void (*_onTerminate)(int) = std::signal(SIGTERM, Note);
};
