#pragma once

#include <cstdint>

#include "Engine/Core/Ambient.h"

/// The clocks of the running game. They move once a frame.
struct Clock : Ambient<Clock> {
    static constexpr double kLongestFrame = 0.1;
    static constexpr double kPhysicsStep = 0.02;

    double now = 0;
    double realNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;

    /// A stall counts in full as real time, but as one long frame in game time.
    void BeginFrame(double realSeconds) {
        ++frame;
        realNow += realSeconds;
        unscaledDelta = static_cast<float>(realSeconds < kLongestFrame ? realSeconds : kLongestFrame);
        delta = unscaledDelta * scale;
        now += delta;
    }
};

/// Times are in seconds. Game time follows the time scale; real time does not, and goes on during a pause.
namespace Time {

/// A wait that falls short of its end by less than this is over; sums of frame times are never exact.
inline constexpr double kTolerance = 1e-6;

inline double Now() {
    return Clock::Current().now;
}

inline double RealNow() {
    return Clock::Current().realNow;
}

inline float Delta() {
    return Clock::Current().delta;
}

inline float UnscaledDelta() {
    return Clock::Current().unscaledDelta;
}

inline std::int64_t Frame() {
    return Clock::Current().frame;
}

inline void SetScale(float scale) {
    Clock::Current().scale = scale;
}

/// Whether at least `seconds` of game time have gone by since `moment`.
inline bool HasPassed(double seconds, double moment) {
    return Now() - moment >= seconds - kTolerance;
}

}  // namespace Time
