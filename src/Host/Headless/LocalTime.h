#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// Reads a time like "2026-06-10T13:30:00" in the process's time zone. Empty when the text is no such time.
std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view text);
