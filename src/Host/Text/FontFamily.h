#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "Host/Drawing/Bitmap.h"
#include "Host/SdlPointer.h"

/// One weight of the game's typeface, with a font for each script. It shapes single lines, which may mix scripts.
/// Throws IoError when a font cannot be opened.
class FontFamily {
public:
    /// The fonts are "NotoSans[Devanagari]-<weight>.ttf" in the folder.
    FontFamily(std::filesystem::path folder, FontWeight weight) : _folder(std::move(folder)), _weight(weight) {}

    void SetSize(int pixels) { _size = pixels; }
    int LineHeight();
    int Width(std::string_view line);
    bool HasAllGlyphs(std::string_view line);
    /// Draws the line in white, with its top left at the given place.
    void Draw(std::string_view line, Size place, PixelView target);

private:
    enum class Script { Latin, Devanagari };

    struct Run {
        Script script;
        std::string text;
    };

    struct Face {
        std::unique_ptr<const std::string> file;  ///< The font reads it for as long as it is open.
        SdlPointer<TTF_Font, TTF_CloseFont> font;
        int size = 0;
    };

    static Script ScriptOf(char32_t character, Script previous);
    static std::vector<Run> Runs(std::string_view line);
    TTF_Font* Font(Script script);
    Face Open(Script script) const;
    int Width(const Run& run);

    std::filesystem::path _folder;
    FontWeight _weight;
    int _size = 1;
    std::array<Face, 2> _faces;
};
