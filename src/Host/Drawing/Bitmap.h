#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Ports/Renderer.h"

/// 0xAARRGGBB, with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xFF000000;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

/// Someone else's pixels, to draw on.
struct PixelView {
    Pixel* pixels;
    Size size;
    std::ptrdiff_t stride;  ///< In pixels.

    Pixel* At(int x, int y) const { return pixels + y * stride + x; }
};

/// An image in the form that is drawn. A filter may read one pixel past its right and bottom edges.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, Pixel fill = 0);
    explicit Bitmap(const Pixels& pixels);
    /// Has the function write the image, laid out like the bytes of Pixels.
    Bitmap(Size size, const std::function<void(std::uint8_t* bytes)>& write);

    Size GetSize() const { return _size; }
    bool IsEmpty() const { return _pixels.empty(); }
    /// Whether it was made of pixels that are all opaque.
    bool IsOpaque() const { return _opaque; }
    /// The bytes in a row.
    int Pitch() const { return _size.x * int{sizeof(Pixel)}; }
    std::size_t Bytes() const { return _pixels.size() * sizeof(Pixel); }

    const Pixel* At(int x, int y) const { return _pixels.data() + std::ptrdiff_t{y} * _size.x + x; }
    PixelView View() { return {_pixels.data(), _size, _size.x}; }

    /// The image as it looks over black.
    Pixels Flatten() const;

private:
    Size _size{0, 0};
    std::vector<Pixel> _pixels;
    bool _opaque = false;
};
