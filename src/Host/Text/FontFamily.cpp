/*
 * Measures and draws single lines by cutting them into runs of one script and giving each run to
 * that script's font. Fonts are opened when first needed and resized when next used, so a new size
 * takes effect at the following call. The Latin font sets the line height and the baseline for all
 * runs, which keeps mixed lines aligned.
 */
#include "Host/Text/FontFamily.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"
#include "Host/Drawing/Placement.h"

namespace {

/// Some sixteen times the largest font that is installed.
constexpr std::size_t kLargestFile = 8 << 20;
constexpr char32_t kNonJoiner = 0x200C;
constexpr char32_t kJoiner = 0x200D;

/// Calls `visit(character, bytes)` for every character of a UTF-8 text.
void ForEachCharacter(std::string_view text, auto visit) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The lead byte's leading ones give the length: none for ASCII, two to four for longer
        // characters. The bytes E0 A4 95 have three, so the mask is 0x0F and the result 0x915. The
        // clamp makes a stray continuation byte count as one character, so the loop always moves
        // on.
        const int ones = std::countl_one(lead);
        const std::string_view bytes = text.substr(0, std::clamp(ones, 1, 4));
        char32_t character = lead & (0x7F >> ones);
        for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
        visit(character, bytes);
        text.remove_prefix(bytes.size());
    }
}

/// Adds the glyphs' coverage to a white image.
void AddCoverage(const SDL_Surface& glyphs, Size place, PixelView target) {
    // Glyphs may reach past the image, so only the part inside it is written.
    const PixelBox box = PixelBox{place, place + Size(glyphs.w, glyphs.h)}.Intersection({{0, 0}, target.size});
    for (int y = box.min.y; y < box.max.y; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(glyphs.pixels) + std::ptrdiff_t{glyphs.pitch} * (y - place.y);
        // The factor copies the coverage into all four bytes: 0x80 becomes 0x80808080,
        // premultiplied white. Where runs overlap, the stronger coverage stays.
        for (int x = box.min.x; x < box.max.x; ++x) {
            *target.At(x, y) = std::max(*target.At(x, y), row[x - place.x] * Pixel{0x01010101});
        }
    }
}

}  // namespace

int FontFamily::LineHeight() {
    return TTF_FontHeight(Font(Script::Latin));
}

int FontFamily::Width(std::string_view line) {
    int width = 0;
    for (const Run& run : Runs(line)) width += Width(run);
    return width;
}

bool FontFamily::HasAllGlyphs(std::string_view line) {
    bool hasAll = true;
    ForEachCharacter(line, [&](char32_t character, std::string_view) {
        hasAll = hasAll && TTF_GlyphIsProvided32(Font(ScriptOf(character, Script::Latin)), character);
    });
    return hasAll;
}

void FontFamily::Draw(std::string_view line, Size place, PixelView target) {
    const int baseline = place.y + TTF_FontAscent(Font(Script::Latin));
    for (const Run& run : Runs(line)) {
        TTF_Font* font = Font(run.script);
        // A shaded surface's palette indices are the coverage.
        const SurfacePointer glyphs(
            TTF_RenderUTF8_Shaded(font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        // SDL_ttf renders nothing for text without width; such a run takes no room.
        if (!glyphs) continue;
        // Marks that rise above the font's ascent make the surface taller and push the baseline down.
        const int ascent = TTF_FontAscent(font) + glyphs->h - TTF_FontHeight(font);
        // With an ascent of 20 and a height of 27, a surface 30 high has its baseline at 23 and
        // starts 3 pixels higher.
        AddCoverage(*glyphs, {place.x, baseline - ascent}, target);
        place.x += glyphs->w;
    }
}

FontFamily::Script FontFamily::ScriptOf(char32_t character, Script previous) {
    // Spaces and joiners stay with the text before them, so they neither split a run nor interrupt
    // its shaping.
    if (character == ' ' || character == kJoiner || character == kNonJoiner) return previous;
    return character >= 0x0900 && character <= 0x097F ? Script::Devanagari : Script::Latin;
}

// Neighbouring runs differ in script, and an empty line has none. Spaces at the start of a line
// count as Latin.
std::vector<FontFamily::Run> FontFamily::Runs(std::string_view line) {
    std::vector<Run> runs;
    ForEachCharacter(line, [&](char32_t character, std::string_view bytes) {
        const Script script = ScriptOf(character, runs.empty() ? Script::Latin : runs.back().script);
        if (runs.empty() || runs.back().script != script) runs.push_back({script});
        runs.back().text += bytes;
    });
    return runs;
}

TTF_Font* FontFamily::Font(Script script) {
    Face& face = _faces.at(static_cast<std::size_t>(script));
    // If Open throws, the face stays empty and the next call tries again.
    if (!face.font) face = Open(script);
    if (std::exchange(face.size, _size) != _size) TTF_SetFontSize(face.font.get(), _size);
    return face.font.get();
}

FontFamily::Face FontFamily::Open(Script script) const {
    const bool isLatin = script == Script::Latin;
    const auto file = _folder / fmt::format("NotoSans{}-{}.ttf", isLatin ? "" : "Devanagari",
                                            _weight == FontWeight::Bold ? "Bold" : "Regular");
    // The text lives on the heap so that its address holds while the face is moved into the array.
    Face face{std::make_unique<const std::string>(Files::Read(file, kLargestFile)), {}, _size};
    // The 1 hands the stream to SDL_ttf, which closes it along with the font.
    face.font.reset(TTF_OpenFontRW(StreamOver(*face.file), 1, _size));
    if (!face.font) throw IoError(fmt::format("Cannot open the font {}: {}", file.string(), SDL_GetError()));
    TTF_SetFontScriptName(face.font.get(), isLatin ? "Latn" : "Deva");
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
    return face;
}

int FontFamily::Width(const Run& run) {
    int width = 0;
    // SDL_ttf needs a terminated string, which is why a run owns its text instead of viewing the
    // line.
    TTF_SizeUTF8(Font(run.script), run.text.c_str(), &width, nullptr);
    return width;
}
