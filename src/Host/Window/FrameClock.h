#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

/// Times frames, and holds their rate by sleeping.
class FrameClock {
public:
    /// The seconds since the last tick.
    double Tick() {
        const auto previous = std::exchange(_lastTick, Clock::now());
        return std::chrono::duration<double>(_lastTick - previous).count();
    }

    /// Oversleeping is made up for in the next frame; a stall is not.
    void SleepUntilNextFrame(int framesPerSecond) {
        if (framesPerSecond <= 0) return;
        _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastTick = Clock::now();
    Clock::time_point _nextFrame = _lastTick;
};
