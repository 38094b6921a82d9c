/*
 * Keeps a font family for each weight, and SDL_ttf running for as long as they exist.
 */
#pragma once

#include "Host/Drawing/Bitmap.h"
#include "Host/Text/FontFamily.h"

/// Breaks texts into lines, shrinks them to fit their box, and draws them.
class Typesetter {
public:
    struct Result {
        Bitmap bitmap;
        // False when the text overflows its box even at the smallest size allowed.
        bool fits;
        bool hasAllGlyphs;
        int fontSize;
    };

    explicit Typesetter(const std::filesystem::path& fonts)
        : _regular(fonts, FontWeight::Regular), _bold(fonts, FontWeight::Bold) {}

    Result Set(const TextBlock& block);

private:
    struct FontLibrary {
        FontLibrary() { TTF_Init(); }
        ~FontLibrary() { TTF_Quit(); }
        FontLibrary(const FontLibrary&) = delete;
        FontLibrary& operator=(const FontLibrary&) = delete;
    };

    // Must stay the first member: members are destroyed in reverse, so the fonts close before
    // TTF_Quit.
    FontLibrary _library;
    FontFamily _regular;
    FontFamily _bold;
};
