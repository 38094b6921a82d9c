#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Widget.h"

/// Shows a window onto a repeating picture. Without a picture it shows nothing.
class RawImage : public Widget {
public:
    Handle<Sprite> GetTexture() const { return _texture; }
    void SetTexture(Handle<Sprite> texture) { _texture = std::move(texture); }
    /// The window, in shares of the picture from its lower left.
    Rect TextureRect() const { return _textureRect; }
    void SetTextureRect(Rect rect) { _textureRect = rect; }

    void Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const override {
        if (_texture) drawList.AddTiled(brush.Tinted(_color), rect, _texture->GetTexture(), _textureRect);
    }

private:
    OptionalHandle<Sprite> _texture;
    Rect _textureRect{0, 0, 1, 1};
    Color _color;

    BOOST_DESCRIBE_CLASS(RawImage, (Widget), (SetTexture, SetTextureRect), (), (_texture, _textureRect, _color))
};
