/*
 * Parses strictly, then converts local time to a time point.
 */
#include "Host/Headless/LocalTime.h"

#include <ctime>
#include <string>

std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view text) {
    using namespace std::chrono;
    const std::string terminated(text);
    // A negative value lets mktime work out whether daylight saving applies.
    std::tm fields{.tm_isdst = -1};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (!rest || *rest) return std::nullopt;
    // mktime would quietly turn February 30 into a day in March.
    if (!(year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday).ok()) return std::nullopt;
    const seconds sinceEpoch(std::mktime(&fields));
    if (abs(sinceEpoch) >= floor<seconds>(system_clock::duration::max())) return std::nullopt;
    return system_clock::time_point(sinceEpoch);
}
