#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Graphics/Visual.h"

/// Draws a sprite in the world, centred on its object.
class SpriteRenderer : public Visual {
public:
    Handle<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Handle<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Paint(DrawList& drawList, const Brush& brush) const override {
        if (!_sprite) return;
        drawList.Add({brush.matrix, brush.tint * _color, brush.clip, _blend}, _sprite->Bounds(),
                     &_sprite->GetTexture());
    }

private:
    Handle<Sprite> _sprite;
    Color _color;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Visual), (), (), (_sprite, _color))
};
