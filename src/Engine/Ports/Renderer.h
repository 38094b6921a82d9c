#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Types/Describe.h"

BOOST_DEFINE_ENUM_CLASS(Blend, Alpha, Additive)
BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(FontWeight, Regular, Bold)
BOOST_DEFINE_ENUM_CLASS(TextWrap, Words, None)

/// An image in memory: four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Pixels {
    Size size;
    std::vector<std::uint8_t> bytes;
};

/// An image that the renderer can draw. It must not outlive its renderer.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size GetSize() const = 0;
};

/// One rectangle to draw. Positions are in pixels from the target's top left.
struct Quad {
    const Texture* texture = nullptr;  ///< Null fills the rectangle with the tint.
    Rect source{0, 0, 1, 1};           ///< The part of the texture, in shares of its size from its top left.
    Vec2 center;
    Vec2 size;           ///< A negative height mirrors the picture top to bottom. The width is never negative.
    float rotation = 0;  ///< Degrees clockwise about the centre.
    Color tint;
    Blend blend = Blend::Alpha;
    Rect clip;  ///< Nothing is drawn outside it.
};

/// A text to set into a box. Lengths are in pixels.
struct TextBlock {
    std::string text;  ///< UTF-8; "\n" breaks a line.
    Size box;
    int fontSize = 0;
    int minFontSize = 0;  ///< The text shrinks as far as this to fit the box.
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    TextWrap wrap = TextWrap::Words;

    bool operator==(const TextBlock&) const = default;
};

struct TypesetText {
    std::unique_ptr<Texture> texture;  ///< White, and as large as its lines.
    bool fits = true;                  ///< False when it overflows the box even at its smallest.
    bool hasAllGlyphs = true;
    int fontSize = 0;  ///< The size it was set at, in pixels.
};

/// Where pictures go: a window, or memory.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// In pixels.
    virtual Size ScreenSize() const = 0;

    /// Opens the baked picture "<path>.png". Only its size is read now; its pixels load when it is first drawn.
    /// Throws IoError.
    virtual std::unique_ptr<Texture> OpenPicture(const std::filesystem::path& path) = 0;
    virtual std::unique_ptr<Texture> CreateTexture(const Pixels& pixels) = 0;
    virtual TypesetText Typeset(const TextBlock& block) = 0;
    /// Where Typeset finds the game's fonts, which are baked assets too. Set before the first text.
    virtual void SetFontFolder(const std::filesystem::path& folder) = 0;

    /// Draws the quads in order, over black, and shows the result.
    virtual void Present(std::span<const Quad> quads) = 0;
    /// Draws the quads in order, over black, into a new image.
    virtual Pixels Capture(std::span<const Quad> quads, Size size) = 0;

    /// The first picture or font since the last call that could not be loaded, with its file named. Drawing goes on
    /// without it, but the file is installed with the game, so the run cannot.
    virtual std::optional<std::string> TakeFailure() = 0;
};
