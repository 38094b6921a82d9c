#pragma once

#include "Engine/Core/Color.h"

namespace Framework::ColorExtension {

constexpr Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Framework::ColorExtension
