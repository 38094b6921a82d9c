/*
 * Paints one sprite by merging three tints: the brush's, its own colour and the kTint property,
 * which an override sets ahead of the first material. Without a sprite it paints nothing and
 * reports a box of no size.
 */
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
        const Color tint = brush.tint * _color * DrawProperty(DrawProperties::kTint, kWhite);
        const Handle<Sprite> picture = DrawProperty(DrawProperties::kPicture, Handle<Sprite>());
        // kPicture swaps the texture alone; the rectangle still comes from _sprite, so it keeps
        // its size.
        drawList.Add({brush.matrix, tint, brush.clip, _blend}, _sprite->Bounds(),
                     &(picture ? picture : _sprite)->GetTexture());
    }

private:
    Box LocalBounds() const override { return Box::Around({}, Vec3(_sprite ? _sprite->Bounds().Extent() : Vec2(), 0)); }

    OptionalHandle<Sprite> _sprite;
    Color _color;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Visual), (SetSprite, SetColor), (), (_sprite, _color))
};
