/*
 * Reads and writes PNG files through SDL surfaces. ReadPngSize looks only at the start of the
 * file, while LoadPng decodes the whole of it with ReadPng and converts the result to RGBA bytes.
 * Failures end in an IoError that names the file.
 */
#include "Host/Png.h"

#include <array>
#include <cstring>

#include <SDL_image.h>
#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"
#include "Host/PngSurface.h"

namespace {

/// Some seventeen times the largest picture that is baked.
constexpr std::size_t kLargestFile = 16 << 20;

// Mirrors the first 24 bytes of a PNG file. The length of the first chunk falls within
// `signature`, and both sizes are big-endian.
struct PngHeader {
    std::array<char, 12> signature;
    std::array<char, 4> firstChunk;
    std::uint32_t width;
    std::uint32_t height;
};

[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& file, std::string_view reason) {
    throw IoError(fmt::format("Cannot {} the picture {}: {}", verb, file.string(), reason));
}

// The surface borrows the bytes without copying them, so they must outlive it. Rows follow each
// other without padding.
SurfacePointer SurfaceOver(std::uint8_t* bytes, Size size) {
    return SurfacePointer(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Size ReadPngSize(const std::filesystem::path& file) {
    const std::string bytes = Files::ReadStart(file, sizeof(PngHeader), kLargestFile);
    PngHeader header{};
    // A shorter file leaves the header zeroed, and so fails the test for the chunk's name.
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    const Size size(SDL_SwapBE32(header.width), SDL_SwapBE32(header.height));
    const bool isPng = header.firstChunk == std::array{'I', 'H', 'D', 'R'};
    // A width above the range of a signed integer shows up as negative here.
    if (!isPng || size.x <= 0 || size.y <= 0) Fail("read", file, "it is not a PNG file");
    return size;
}

SurfacePointer ReadPng(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file, kLargestFile);
    SurfacePointer image(IMG_Load_RW(StreamOver(bytes), 1));
    if (!image) Fail("read", file, SDL_GetError());
    return image;
}

Bitmap LoadPng(const std::filesystem::path& file) {
    const SurfacePointer image = ReadPng(file);
    // Without this the blit would blend translucent pixels into the target instead of copying
    // their alpha.
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
    const Size size(image->w, image->h);
    return Bitmap(size, [&](std::uint8_t* bytes) {
        if (SDL_BlitSurface(image.get(), nullptr, SurfaceOver(bytes, size).get(), nullptr) != 0)
            Fail("read", file, SDL_GetError());
    });
}

void SavePng(const Pixels& pixels, const std::filesystem::path& file) {
    // SDL asks for a mutable pointer, but saving only reads the pixels.
    const SurfacePointer image = SurfaceOver(const_cast<std::uint8_t*>(pixels.bytes.data()), pixels.size);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) Fail("write", file, SDL_GetError());
}
