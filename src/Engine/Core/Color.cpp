/*
 * Converts hexadecimal text to colours and blends them.
 */
#include "Engine/Core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing that stops before the end has met a character that is no hexadecimal digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity: "#FF8000" becomes 0xFF8000FF, so green is 0x80 / 255, about
    // 0.5.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// A share outside 0 to 1 extrapolates.
Color Lerp(const Color& from, const Color& to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}
