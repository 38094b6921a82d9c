#pragma once

#include <chrono>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Errors.h"

namespace Framework::DateTimeExtension {

/// The same day and kind at another time of day. Throws ArgumentError when a value is outside its range.
inline DateTime ChangeTime(const DateTime& dateTime, int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
    if (!below(hours, 24) || !below(minutes, 60) || !below(seconds, 60) || !below(milliseconds, 1000)) {
        throw ArgumentError("The hours, minutes, seconds and milliseconds are not a time of day.");
    }
    const auto timeOfDay = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds) +
                           std::chrono::milliseconds(milliseconds);
    return {dateTime.Date() + timeOfDay, dateTime.kind};
}

}  // namespace Framework::DateTimeExtension
