#pragma once

#include <string_view>

#include "Engine/Core/DateTime.h"

namespace TimeUtilities {

/// Reads a date, a time of day or both, in the device's culture or with the year first. A missing date is today, and a
/// time with a zone becomes local time. Throws ArgumentError for any other text.
DateTime ConvertTimeString(std::string_view timeString);

}  // namespace TimeUtilities
