/*
 * Turns a colour into hexadecimal text, and copies a colour with another alpha.
 */
#pragma once

#include <cmath>
#include <string>

#include <fmt/core.h>

#include "Engine/Core/Color.h"

namespace Framework::ColorExtension {

/// "RRGGBB", with each channel clamped.
inline std::string ToHtmlStringRGB(const Color& color) {
    // Rounds to the nearest step: 0.5 becomes 127.5, then 128, written as 80. A channel that is
    // not a number becomes 0, because fmax prefers the number.
    const auto byte = [](float channel) { return std::lround(std::fmin(std::fmax(channel, 0.f), 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

constexpr Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Framework::ColorExtension
