#pragma once

#include <chrono>
#include <cstdint>

#include "Engine/Core/DateTime.h"

namespace FrameWorkUtility {

/// Takes the clock reading as universal time, whatever its kind.
inline std::int64_t DateTimeToUnix(const DateTime& MyDateTime) {
    return MyDateTime.UnixSeconds();
}

/// In the device's local time.
inline DateTime UnixTimeToDateTime(std::int64_t unixtime) {
    return DateTime::FromUnixSeconds(unixtime).ToLocal();
}

/// The calendar days between two dates, whatever their times of day.
inline std::chrono::days GetTimeSpan(const DateTime& to, const DateTime& from) {
    return to.Date() - from.Date();
}

}  // namespace FrameWorkUtility
