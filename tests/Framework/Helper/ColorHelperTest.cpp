/*
 * Pins the table of named colours, the random colours and the colour arithmetic to exact values.
 * Comparisons use plain equality, so the inputs for the arithmetic are fractions that binary
 * floats hold exactly.
 */
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "Framework/Scripts/Helper/ColorHelper.h"

namespace Framework::ColorHelper {
namespace {

TEST(ColorHelper, IndexesTheNamedColoursAndFallsBackToWhite) {
    EXPECT_EQ(GetColorAt(0), Color::Parse("#F0F8FF"));
    EXPECT_EQ(GetColorAt(66), Color::Parse("#FAFAD2"));
    EXPECT_EQ(GetColorAt(139), Color::Parse("#9ACD32"));
    // Index 136 is White itself, so a success and a fallback give the same colour and the return
    // value tells them apart. Starting from black shows that a failed search writes too.
    for (const int index : {-1, 136, 140}) {
        Color color = kBlack;
        EXPECT_EQ(TryGetColorAt(index, color), index == 136);
        EXPECT_EQ(color, kWhite);
    }
}

TEST(ColorHelper, DrawsEveryNamedColourAndStaysWithinBounds) {
    std::set<std::tuple<float, float, float>> seen;
    for (int draw = 0; draw < 5000; ++draw) {
        const Color color = RandomColor();
        seen.emplace(color.r, color.g, color.b);
    }
    EXPECT_EQ(seen.size(), 138u);  // Aqua is Cyan, and Fuchsia is Magenta.

    const Color only{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(GetRandomColor(Red, only, only), only);
}

TEST(ColorHelper, ChangesBrightnessWithoutClampingOrTouchingOpacity) {
    // The step is 0.0625 on each of the three colour channels: 1 becomes 1.0625 and 0 becomes
    // -0.0625.
    EXPECT_EQ(GetLighterColor(White), (Color{1.0625f, 1.0625f, 1.0625f, 1}));
    EXPECT_EQ(GetDarkerColor({0, 0.5f, 1, 0.5f}), (Color{-0.0625f, 0.4375f, 0.9375f, 0.5f}));
}

TEST(ColorHelper, ColorizesInEveryMode) {
    const Color original{0.25f, 0.5f, 0.125f, 0.5f};
    const Color target{1, 0.5f, 0, 0.25f};
    // Replace moves from original to target by the amount held within 0 and 1: at 0.5 red is
    // halfway between 0.25 and 1, at 0.625, while 2 acts as 1 and -1 as 0.
    const std::tuple<ColoringMode, float, Color> cases[] = {
        {ColoringMode::Tint, 1, {0.5f, 0.25f, 0, 0.125f}},
        {ColoringMode::Multiply, 1, {0.25f, 0.25f, 0, 0.125f}},
        {ColoringMode::ReplaceKeepAlpha, 1, {1, 0.5f, 0, 0.5f}},
        {ColoringMode::Add, 1, {1.25f, 1, 0.125f, 0.75f}},
        {ColoringMode::Replace, 0.5f, {0.625f, 0.5f, 0.0625f, 0.375f}},
        {ColoringMode::Replace, 2, target},
        {ColoringMode::Replace, -1, original},
        {ColoringMode{9}, 1, kWhite},
    };
    for (const auto& [mode, amount, expected] : cases) {
        EXPECT_EQ(Colorize(original, target, mode, amount), expected) << static_cast<int>(mode) << " by " << amount;
    }
}

}  // namespace
}  // namespace Framework::ColorHelper
