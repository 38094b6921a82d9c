#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// What a calendar and a clock read, and which clock that is. Midnight of 1 January of year 1 unless set.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    enum class Kind { Unspecified, Universal, Local };

    static constexpr std::chrono::local_days kFirstDay{std::chrono::year(1) / 1 / 1};

    std::chrono::local_time<Ticks> reading = kFirstDay;
    Kind kind = Kind::Unspecified;

    static DateTime Universal(std::chrono::system_clock::time_point moment);
    /// The present moment, by the device's clock.
    static DateTime UniversalNow();
    static DateTime LocalNow() { return UniversalNow().ToLocal(); }
    /// In universal time. Throws ArgumentError outside the years 1 to 9999.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// The same moment in the process's time zone. A reading that is not local is taken as universal.
    DateTime ToLocal() const;
    /// Whole seconds from the start of 1970 to the reading, whatever its kind, truncated toward zero.
    std::int64_t UnixSeconds() const;
    /// In the general form "06/10/2026 13:30:00".
    std::string ToText() const;
    std::chrono::local_days Date() const { return std::chrono::floor<std::chrono::days>(reading); }

    bool operator==(const DateTime&) const = default;
};
