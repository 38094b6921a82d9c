/*
 * Converts between the engine's straight-alpha bytes and the premultiplied pixels that are drawn.
 * The constructors check and copy the bytes in, then convert them in place, a pack at a time,
 * while finding out whether all are opaque. Flatten goes the other way but does not undo the
 * multiplication.
 */
#include "Host/Drawing/Bitmap.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Host/Drawing/PixelPack.h"

namespace {

std::size_t Area(Size size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// Turns bytes in the order red, green, blue, alpha into pixels, and back.
PixelPack SwapRedAndBlue(PixelPack pack) {
    // On a little-endian machine the bytes 11 22 33 FF load as 0xFF332211 and become 0xFF112233.
    return (pack & 0xFF00FF00) | (pack >> 16 & 0xFF) | (pack & 0xFF) << 16;
}

}  // namespace

Bitmap::Bitmap(Size size, Pixel fill)
    : _size(size), _pixels(Area(size + 1) + kPackSize, fill), _opaque(fill >= kOpaqueBlack) {}

Bitmap::Bitmap(const Pixels& pixels)
    : Bitmap(glm::max(pixels.size, 0), [&pixels](std::uint8_t* bytes) {
          // The buffer was sized from the clamped size, so a longer input would be copied past its
          // end. A 2 by 2 image needs exactly 16 bytes.
          if (pixels.bytes.size() != Area(glm::max(pixels.size, 0)) * sizeof(Pixel))
              throw ArgumentError("The pixels do not match their size.");
          std::ranges::copy(pixels.bytes, bytes);
      }) {}

Bitmap::Bitmap(Size size, const std::function<void(std::uint8_t*)>& write) : Bitmap(size) {
    write(reinterpret_cast<std::uint8_t*>(_pixels.data()));
    // Starts with all bits set and is ANDed with each pack, so an alpha of 0xFF survives only
    // where every pixel had it.
    PixelPack common = ~PixelPack{};
    ForEachPack(static_cast<int>(Area(_size)), [&](int index, int count) {
        const PixelPack straight = SwapRedAndBlue(LoadPack(&_pixels[index], count, kOpaqueBlack));
        // Alpha is made full before the scaling, so that it comes out as itself and is not
        // multiplied by itself.
        StorePack(&_pixels[index], count, Join(Scale(Split(straight | kOpaqueBlack), AlphaWeights(straight))));
        common &= straight;
    });
    _opaque = AllOpaque(common);
}

Pixels Bitmap::Flatten() const {
    Pixels flat{_size, std::vector<std::uint8_t>(Area(_size) * sizeof(Pixel))};
    ForEachPack(static_cast<int>(Area(_size)), [&](int index, int count) {
        const PixelPack pack = SwapRedAndBlue(LoadPack(&_pixels[index], count)) | kOpaqueBlack;
        StorePack(&flat.bytes[index * sizeof(Pixel)], count, pack);
    });
    return flat;
}
