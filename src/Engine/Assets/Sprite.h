#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Ports/Renderer.h"

/// A picture with its pivot at its centre. One of its pixels is one layout unit, and a hundredth of a world unit.
class Sprite : public Asset {
public:
    static constexpr float kPixelsPerUnit = 100;

    explicit Sprite(std::unique_ptr<Texture> texture) : _texture(std::move(texture)) {}

    const Texture& GetTexture() const { return *_texture; }
    Vec2 PixelSize() const { return _texture->GetSize(); }
    /// In world units, around its pivot.
    Rect Bounds() const {
        return Rect::Between(PixelSize() / (-2 * kPixelsPerUnit), PixelSize() / (2 * kPixelsPerUnit));
    }

private:
    std::unique_ptr<Texture> _texture;
};
