#pragma once

#include "Engine/Core/Color.h"
#include "Framework/Scripts/Helper/NamedColors.h"

/// Picking, lightening and blending colours. No result is clamped.
namespace Framework::ColorHelper {

inline constexpr float LIGHT_OFFSET = 0.0625f;

enum class ColoringMode { Tint, Multiply, Replace, ReplaceKeepAlpha, Add };

/// The named colours in alphabetical order, from 0 to 139; white for any other index.
Color GetColorAt(int index);
/// Always sets `color`, and tells whether the index is that of a named colour.
bool TryGetColorAt(int index, Color& color);

/// One of the named colours.
Color RandomColor();
/// Each component lies between the same components of `min` and `max`. The first argument plays no part.
Color GetRandomColor(const Color& color, const Color& min, const Color& max);

Color GetLighterColor(const Color& color);
Color GetDarkerColor(const Color& color);
Color GetColorWithBrightnessOffset(const Color& color, float offset);

/// Moves `originalColor` towards what the mode makes of the two colours, by an amount that is clamped to 0..1.
Color Colorize(const Color& originalColor, const Color& targetColor, ColoringMode coloringMode, float lerpAmount = 1);

}  // namespace Framework::ColorHelper
