#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Host/Drawing/Bitmap.h"
#include "Host/Drawing/Placement.h"
#include "Host/SdlPointer.h"

class TextureStore;

/// A texture at its full size and at halvings of it. Each is loaded when it is first drawn, and may be unloaded again.
class HostTexture final : public Texture {
public:
    struct Level {
        Bitmap bitmap;
        SdlPointer<SDL_Texture, SDL_DestroyTexture> uploaded;
        std::int64_t lastFrame = 0;
    };

    /// A baked picture, named without its ending. Throws IoError.
    HostTexture(TextureStore& store, std::filesystem::path picture);
    HostTexture(TextureStore& store, Bitmap bitmap);
    ~HostTexture() override;
    HostTexture(const HostTexture&) = delete;
    HostTexture& operator=(const HostTexture&) = delete;

    Size GetSize() const override { return _size; }

    /// The smallest level that is not enlarged when drawn in this shape.
    Level& LevelFor(const Shape& shape) const;
    bool IsOpaque(const Shape& shape) const;

    /// The placed shape's pixels, ready to be copied. Null until the shape has stayed the same for a few frames.
    /// Like a level, it stays where it is until the frame ends.
    const Bitmap* StampFor(const Placement& placement) const;

private:
    friend class TextureStore;

    struct Stamp {
        Shape shape;
        std::unique_ptr<Bitmap> bitmap;
        std::int64_t firstFrame;
        std::int64_t lastFrame;
    };

    int LevelIndex(const Shape& shape) const;
    Level& Load(int index) const;
    Bitmap Decode(int index) const;
    Bitmap Halve(int index) const;
    /// The levels that can be loaded again.
    std::span<Level> SpareLevels() { return std::span(_levels).subspan(_picture.empty() ? 1 : 0); }
    /// Returns the bytes of the stamps that are left.
    std::size_t DropStaleStamps();

    TextureStore& _store;
    std::filesystem::path _picture;
    Size _size;
    mutable std::array<Level, 5> _levels;
    mutable std::vector<Stamp> _stamps;
    mutable std::optional<bool> _opaque;
};
