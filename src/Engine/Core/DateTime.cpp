/*
 * Converts between clock moments, Unix seconds and calendar readings. A reading counts ticks from
 * 1970 in its own clock, so changing the zone shifts the count itself.
 */
#include "Engine/Core/DateTime.h"

#include <ctime>
#include <string>

#include <fmt/chrono.h>

#include "Engine/Core/Errors.h"
#include "Engine/Ports/Device.h"

namespace chrono = std::chrono;

DateTime DateTime::Universal(chrono::system_clock::time_point moment) {
    return {chrono::local_time<Ticks>(chrono::floor<Ticks>(moment.time_since_epoch())), Kind::Universal};
}

DateTime DateTime::UniversalNow() {
    return Universal(Device::Current().Now());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    const chrono::local_seconds reading{chrono::seconds(seconds)};
    // Checked in whole seconds, before the return multiplies them by ten million into ticks, which
    // could overflow for a distant time.
    if (reading < kFirstDay || reading >= chrono::local_days(chrono::year(10000) / 1 / 1)) {
        throw ArgumentError("The Unix time " + std::to_string(seconds) + " is outside the calendar.");
    }
    return {reading, Kind::Universal};
}

DateTime DateTime::ToLocal() const {
    if (kind == Kind::Local) return *this;
    // Floored, so half a second before 1970 looks up the offset at -1, not 0. The offset is added
    // to the full reading, which keeps its fraction.
    const std::time_t moment = chrono::floor<chrono::seconds>(reading.time_since_epoch()).count();
    std::tm local{};
    tzset();
    localtime_r(&moment, &local);
    return {reading + chrono::seconds(local.tm_gmtoff), Kind::Local};
}

std::int64_t DateTime::UnixSeconds() const {
    return chrono::duration_cast<chrono::seconds>(reading.time_since_epoch()).count();
}

std::string DateTime::ToText() const {
    // gmtime applies no zone, so a local reading prints as it stands.
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(UnixSeconds()));
}
