#include "Framework/Scripts/Helper/ColorHelper.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Random.h"

namespace Framework::ColorHelper {
namespace {

constexpr int kColorCount = 140;

// clang-format off
constexpr std::array kColors = {
    AliceBlue, AntiqueWhite, Aqua, Aquamarine, Azure, Beige, Bisque, Black, BlanchedAlmond, Blue, BlueViolet, Brown,
    Burlywood, CadetBlue, Chartreuse, Chocolate, Coral, CornflowerBlue, Cornsilk, Crimson, Cyan, DarkBlue, DarkCyan,
    DarkGoldenrod, DarkGray, DarkGreen, DarkKhaki, DarkMagenta, DarkOliveGreen, DarkOrange, DarkOrchid, DarkRed,
    DarkSalmon, DarkSeaGreen, DarkSlateBlue, DarkSlateGray, DarkTurquoise, DarkViolet, DeepPink, DeepSkyBlue, DimGray,
    DodgerBlue, FireBrick, FloralWhite, ForestGreen, Fuchsia, Gainsboro, GhostWhite, Gold, Goldenrod, Gray, Green,
    GreenYellow, Honeydew, HotPink, IndianRed, Indigo, Ivory, Khaki, Lavender, Lavenderblush, LawnGreen, LemonChiffon,
    LightBlue, LightCoral, LightCyan, LightGoldenodYellow, LightGray, LightGreen, LightPink, LightSalmon, LightSeaGreen,
    LightSkyBlue, LightSlateGray, LightSteelBlue, LightYellow, Lime, LimeGreen, Linen, Magenta, Maroon,
    MediumAquamarine, MediumBlue, MediumOrchid, MediumPurple, MediumSeaGreen, MediumSlateBlue, MediumSpringGreen,
    MediumTurquoise, MediumVioletRed, MidnightBlue, Mintcream, MistyRose, Moccasin, NavajoWhite, Navy, OldLace, Olive,
    Olivedrab, Orange, Orangered, Orchid, PaleGoldenrod, PaleGreen, PaleTurquoise, PaleVioletred, PapayaWhip, PeachPuff,
    Peru, Pink, Plum, PowderBlue, Purple, Red, RosyBrown, RoyalBlue, SaddleBrown, Salmon, SandyBrown, SeaGreen,
    Seashell, Sienna, Silver, SkyBlue, SlateBlue, SlateGray, Snow, SpringGreen, SteelBlue, Tan, Teal, Thistle, Tomato,
    Turquoise, Violet, Wheat, White, WhiteSmoke, Yellow, YellowGreen,
};
// clang-format on
static_assert(kColors.size() == kColorCount);

/// Scaling red, green and blue alike keeps the target's hue and saturation, and scales its value.
Color Tinted(const Color& original, const Color& target) {
    const float value = std::max({original.r, original.g, original.b});
    return target * Color{value, value, value, original.a};
}

Color ModeColor(const Color& original, const Color& target, ColoringMode mode) {
    switch (mode) {
        case ColoringMode::Tint: return Tinted(original, target);
        case ColoringMode::Multiply: return original * target;
        case ColoringMode::Replace: return target;
        case ColoringMode::ReplaceKeepAlpha: return {target.r, target.g, target.b, original.a};
        case ColoringMode::Add:
            return {original.r + target.r, original.g + target.g, original.b + target.b, original.a + target.a};
    }
    return White;
}

}  // namespace

Color GetColorAt(int index) {
    Color color;
    TryGetColorAt(index, color);
    return color;
}

bool TryGetColorAt(int index, Color& color) {
    const bool named = index >= 0 && index < kColorCount;
    color = named ? kColors[index] : White;
    return named;
}

Color RandomColor() {
    return GetColorAt(Random::Range(0, kColorCount));
}

Color GetRandomColor(const Color&, const Color& min, const Color& max) {
    return {Random::Range(min.r, max.r), Random::Range(min.g, max.g), Random::Range(min.b, max.b),
            Random::Range(min.a, max.a)};
}

Color GetLighterColor(const Color& color) {
    return GetColorWithBrightnessOffset(color, LIGHT_OFFSET);
}

Color GetDarkerColor(const Color& color) {
    return GetColorWithBrightnessOffset(color, -LIGHT_OFFSET);
}

Color GetColorWithBrightnessOffset(const Color& color, float offset) {
    return {color.r + offset, color.g + offset, color.b + offset, color.a};
}

Color Colorize(const Color& originalColor, const Color& targetColor, ColoringMode coloringMode, float lerpAmount) {
    return Lerp(originalColor, ModeColor(originalColor, targetColor, coloringMode), std::clamp(lerpAmount, 0.f, 1.f));
}

}  // namespace Framework::ColorHelper
