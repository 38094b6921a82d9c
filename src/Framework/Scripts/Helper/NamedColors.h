/*
 * Turns packed 24-bit colour codes into opaque Color constants that code can refer to by name.
 * Each constant is built by passing its code through Rgb, which is constexpr, so the conversion
 * happens while compiling and nothing runs at start-up. The constants share no state and depend on
 * no order, so one can be used even while another static object is being initialised. The names
 * sort alphabetically, and some of them stand for the same value.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/Color.h"

/// The extended colour keywords of CSS.
namespace Framework::ColorHelper {

/// An opaque colour from 0xRRGGBB.
constexpr Color Rgb(std::uint32_t bits) {
    // Each shift brings one byte to the bottom and the mask drops whatever lies above it, so bits
    // over the lowest 24 are ignored. The shift binds tighter than the mask, hence no inner
    // parentheses. Dividing by 255.f maps 0 to 0 and 255 to exactly 1. For Coral, 0xFF7F50 splits
    // into 255, 127 and 80, which become 1, about 0.498 and about 0.314.
    return {(bits >> 16 & 0xFF) / 255.f, (bits >> 8 & 0xFF) / 255.f, (bits & 0xFF) / 255.f, 1};
}

// Being inline, each constant is one object shared by all the sources that include this header, so
// including it repeatedly causes no duplicate definitions.
inline constexpr Color AliceBlue = Rgb(0xF0F8FF);
inline constexpr Color AntiqueWhite = Rgb(0xFAEBD7);
// The same value as Cyan, so a comparison cannot tell the two apart.
inline constexpr Color Aqua = Rgb(0x00FFFF);
inline constexpr Color Aquamarine = Rgb(0x7FFFD4);
inline constexpr Color Azure = Rgb(0xF0FFFF);
inline constexpr Color Beige = Rgb(0xF5F5DC);
inline constexpr Color Bisque = Rgb(0xFFE4C4);
// Still opaque, because Rgb sets alpha to 1 whatever the code is; a zero code does not give a
// transparent colour.
inline constexpr Color Black = Rgb(0x000000);
inline constexpr Color BlanchedAlmond = Rgb(0xFFEBCD);
inline constexpr Color Blue = Rgb(0x0000FF);
inline constexpr Color BlueViolet = Rgb(0x8A2BE2);
inline constexpr Color Brown = Rgb(0xA52A2A);
inline constexpr Color Burlywood = Rgb(0xDEB887);
inline constexpr Color CadetBlue = Rgb(0x5F9EA0);
inline constexpr Color Chartreuse = Rgb(0x7FFF00);
inline constexpr Color Chocolate = Rgb(0xD2691E);
inline constexpr Color Coral = Rgb(0xFF7F50);
inline constexpr Color CornflowerBlue = Rgb(0x6495ED);
inline constexpr Color Cornsilk = Rgb(0xFFF8DC);
inline constexpr Color Crimson = Rgb(0xDC143C);
inline constexpr Color Cyan = Rgb(0x00FFFF);
// Brighter than Navy: its blue byte is 0x8B, or 139, against 128.
inline constexpr Color DarkBlue = Rgb(0x00008B);
inline constexpr Color DarkCyan = Rgb(0x008B8B);
inline constexpr Color DarkGoldenrod = Rgb(0xB8860B);
// Lighter than Gray, as the CSS keywords have it: 0xA9 is 169, against 128 for Gray. From dark to
// light the neutral greys run DimGray, Gray, DarkGray, Silver, LightGray, Gainsboro, WhiteSmoke.
inline constexpr Color DarkGray = Rgb(0xA9A9A9);
// Darker than Green, with 100 against 128 in the green byte.
inline constexpr Color DarkGreen = Rgb(0x006400);
inline constexpr Color DarkKhaki = Rgb(0xBDB76B);
inline constexpr Color DarkMagenta = Rgb(0x8B008B);
inline constexpr Color DarkOliveGreen = Rgb(0x556B2F);
inline constexpr Color DarkOrange = Rgb(0xFF8C00);
inline constexpr Color DarkOrchid = Rgb(0x9932CC);
inline constexpr Color DarkRed = Rgb(0x8B0000);
inline constexpr Color DarkSalmon = Rgb(0xE9967A);
// Despite the prefix, lighter than SeaGreen in each of the three channels.
inline constexpr Color DarkSeaGreen = Rgb(0x8FBC8F);
inline constexpr Color DarkSlateBlue = Rgb(0x483D8B);
inline constexpr Color DarkSlateGray = Rgb(0x2F4F4F);
inline constexpr Color DarkTurquoise = Rgb(0x00CED1);
inline constexpr Color DarkViolet = Rgb(0x9400D3);
inline constexpr Color DeepPink = Rgb(0xFF1493);
inline constexpr Color DeepSkyBlue = Rgb(0x00BFFF);
inline constexpr Color DimGray = Rgb(0x696969);
inline constexpr Color DodgerBlue = Rgb(0x1E90FF);
inline constexpr Color FireBrick = Rgb(0xB22222);
inline constexpr Color FloralWhite = Rgb(0xFFFAF0);
inline constexpr Color ForestGreen = Rgb(0x228B22);
// The same value as Magenta.
inline constexpr Color Fuchsia = Rgb(0xFF00FF);
inline constexpr Color Gainsboro = Rgb(0xDCDCDC);
inline constexpr Color GhostWhite = Rgb(0xF8F8FF);
inline constexpr Color Gold = Rgb(0xFFD700);
inline constexpr Color Goldenrod = Rgb(0xDAA520);
inline constexpr Color Gray = Rgb(0x808080);
// About half intensity, 128 / 255 or 0.502; the full green channel is Lime.
inline constexpr Color Green = Rgb(0x008000);
inline constexpr Color GreenYellow = Rgb(0xADFF2F);
inline constexpr Color Honeydew = Rgb(0xF0FFF0);
inline constexpr Color HotPink = Rgb(0xFF69B4);
inline constexpr Color IndianRed = Rgb(0xCD5C5C);
inline constexpr Color Indigo = Rgb(0x4B0082);
inline constexpr Color Ivory = Rgb(0xFFFFF0);
inline constexpr Color Khaki = Rgb(0xF0E68C);
inline constexpr Color Lavender = Rgb(0xE6E6FA);
inline constexpr Color Lavenderblush = Rgb(0xFFF0F5);
inline constexpr Color LawnGreen = Rgb(0x7CFC00);
inline constexpr Color LemonChiffon = Rgb(0xFFFACD);
inline constexpr Color LightBlue = Rgb(0xADD8E6);
inline constexpr Color LightCoral = Rgb(0xF08080);
inline constexpr Color LightCyan = Rgb(0xE0FFFF);
inline constexpr Color LightGoldenodYellow = Rgb(0xFAFAD2);
inline constexpr Color LightGray = Rgb(0xD3D3D3);
inline constexpr Color LightGreen = Rgb(0x90EE90);
inline constexpr Color LightPink = Rgb(0xFFB6C1);
inline constexpr Color LightSalmon = Rgb(0xFFA07A);
inline constexpr Color LightSeaGreen = Rgb(0x20B2AA);
inline constexpr Color LightSkyBlue = Rgb(0x87CEFA);
inline constexpr Color LightSlateGray = Rgb(0x778899);
inline constexpr Color LightSteelBlue = Rgb(0xB0C4DE);
inline constexpr Color LightYellow = Rgb(0xFFFFE0);
inline constexpr Color Lime = Rgb(0x00FF00);
inline constexpr Color LimeGreen = Rgb(0x32CD32);
inline constexpr Color Linen = Rgb(0xFAF0E6);
inline constexpr Color Magenta = Rgb(0xFF00FF);
// A red of 128, which is slightly darker than DarkRed at 139.
inline constexpr Color Maroon = Rgb(0x800000);
inline constexpr Color MediumAquamarine = Rgb(0x66CDAA);
inline constexpr Color MediumBlue = Rgb(0x0000CD);
inline constexpr Color MediumOrchid = Rgb(0xBA55D3);
inline constexpr Color MediumPurple = Rgb(0x9370DB);
inline constexpr Color MediumSeaGreen = Rgb(0x3CB371);
inline constexpr Color MediumSlateBlue = Rgb(0x7B68EE);
inline constexpr Color MediumSpringGreen = Rgb(0x00FA9A);
inline constexpr Color MediumTurquoise = Rgb(0x48D1CC);
inline constexpr Color MediumVioletRed = Rgb(0xC71585);
inline constexpr Color MidnightBlue = Rgb(0x191970);
inline constexpr Color Mintcream = Rgb(0xF5FFFA);
inline constexpr Color MistyRose = Rgb(0xFFE4E1);
inline constexpr Color Moccasin = Rgb(0xFFE4B5);
inline constexpr Color NavajoWhite = Rgb(0xFFDEAD);
inline constexpr Color Navy = Rgb(0x000080);
inline constexpr Color OldLace = Rgb(0xFDF5E6);
inline constexpr Color Olive = Rgb(0x808000);
inline constexpr Color Olivedrab = Rgb(0x6B8E23);
inline constexpr Color Orange = Rgb(0xFFA500);
inline constexpr Color Orangered = Rgb(0xFF4500);
inline constexpr Color Orchid = Rgb(0xDA70D6);
inline constexpr Color PaleGoldenrod = Rgb(0xEEE8AA);
inline constexpr Color PaleGreen = Rgb(0x98FB98);
inline constexpr Color PaleTurquoise = Rgb(0xAFEEEE);
inline constexpr Color PaleVioletred = Rgb(0xDB7093);
inline constexpr Color PapayaWhip = Rgb(0xFFEFD5);
inline constexpr Color PeachPuff = Rgb(0xFFDAB9);
inline constexpr Color Peru = Rgb(0xCD853F);
inline constexpr Color Pink = Rgb(0xFFC0CB);
inline constexpr Color Plum = Rgb(0xDDA0DD);
inline constexpr Color PowderBlue = Rgb(0xB0E0E6);
// Red and blue at 128 each, slightly darker than DarkMagenta at 139.
inline constexpr Color Purple = Rgb(0x800080);
inline constexpr Color Red = Rgb(0xFF0000);
inline constexpr Color RosyBrown = Rgb(0xBC8F8F);
inline constexpr Color RoyalBlue = Rgb(0x4169E1);
inline constexpr Color SaddleBrown = Rgb(0x8B4513);
inline constexpr Color Salmon = Rgb(0xFA8072);
inline constexpr Color SandyBrown = Rgb(0xF4A460);
inline constexpr Color SeaGreen = Rgb(0x2E8B57);
inline constexpr Color Seashell = Rgb(0xFFF5EE);
inline constexpr Color Sienna = Rgb(0xA0522D);
inline constexpr Color Silver = Rgb(0xC0C0C0);
inline constexpr Color SkyBlue = Rgb(0x87CEEB);
inline constexpr Color SlateBlue = Rgb(0x6A5ACD);
inline constexpr Color SlateGray = Rgb(0x708090);
inline constexpr Color Snow = Rgb(0xFFFAFA);
inline constexpr Color SpringGreen = Rgb(0x00FF7F);
inline constexpr Color SteelBlue = Rgb(0x4682B4);
inline constexpr Color Tan = Rgb(0xD2B48C);
// Green and blue at 128 each, slightly darker than DarkCyan at 139.
inline constexpr Color Teal = Rgb(0x008080);
inline constexpr Color Thistle = Rgb(0xD8BFD8);
inline constexpr Color Tomato = Rgb(0xFF6347);
inline constexpr Color Turquoise = Rgb(0x40E0D0);
inline constexpr Color Violet = Rgb(0xEE82EE);
inline constexpr Color Wheat = Rgb(0xF5DEB3);
inline constexpr Color White = Rgb(0xFFFFFF);
inline constexpr Color WhiteSmoke = Rgb(0xF5F5F5);
inline constexpr Color Yellow = Rgb(0xFFFF00);
inline constexpr Color YellowGreen = Rgb(0x9ACD32);

}  // namespace Framework::ColorHelper
