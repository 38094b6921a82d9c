#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Errors.h"

namespace Framework::TimeUtils {

/// "01:02:03", with whole days dropped. Throws ArgumentError for what no time span can hold.
inline std::string SecondsToTimeString(double seconds) {
    constexpr double kLongest = std::chrono::duration<double>(DateTime::Ticks::max()).count();
    if (!(std::abs(seconds) <= kLongest)) throw ArgumentError(fmt::format("{} seconds are no time span.", seconds));
    const long long whole = std::llround(seconds * 1000) / 1000;
    const auto twoDigits = [](long long number) { return fmt::format("{:0{}}", number, number < 0 ? 3 : 2); };
    return twoDigits(whole / 3600 % 24) + ":" + twoDigits(whole / 60 % 60) + ":" + twoDigits(whole % 60);
}

inline DateTime GetCurrentTime(bool utc = false) {
    const DateTime now = DateTime::UniversalNow();
    return utc ? now : now.ToLocal();
}

/// Since the start of year 1.
inline DateTime::Ticks GetCurrentTimeSpan(bool utc = false) {
    return GetCurrentTime(utc).reading - DateTime::kFirstDay;
}

inline DateTime FromEpochTime(std::int64_t sec) {
    return DateTime::FromUnixSeconds(sec);
}

/// Takes the clock reading as universal time, whatever its kind.
inline std::int64_t ToEpochTime(const DateTime& time) {
    return time.UnixSeconds();
}

}  // namespace Framework::TimeUtils
