/*
 * Draws a sprite, or a plain coloured rectangle when there is none, into a draw list. Paint
 * decides whether the picture goes inside the current clip or around a mask. Both ways end in
 * PaintClipped, which tints the brush, narrows its clip and then adds a flat, nine-part or tiled
 * picture.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

void Image::SetNativeSize() {
    if (!_sprite) return;
    // The anchors are drawn together into one point first, so that the size delta is the whole
    // size and not an addition to a stretched one.
    GetRect().SetAnchors(GetRect().AnchorMin(), GetRect().AnchorMin());
    GetRect().SetSizeDelta(_sprite->PixelSize());
}

void Image::Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const {
    // Mask::Adjust keeps the clip from before the mask in unmaskedClip. While that is empty there
    // is no area to draw around, and the material is not asked.
    const bool inverted =
        !brush.unmaskedClip.IsEmpty() &&
        MaterialForRendering().properties.Get(DrawProperties::kMaskTest, 0) == DrawProperties::kOutsideMask;
    inverted ? PaintAroundMask(drawList, brush, rect) : PaintClipped(drawList, brush, rect);
}

void Image::PaintAroundMask(DrawList& drawList, Brush brush, const Rect& rect) const {
    const Rect all = brush.unmaskedClip;
    const Rect hole = brush.clip;
    // The strips below and above the hole take the full width, and the left and right ones only
    // the hole's height. None overlap, so a translucent image is not blended twice. With an area
    // of 0..100 and a hole of 20..60 on both axes, they cover y 0..20, y 60..100, then x 0..20 and
    // x 60..100 between.
    for (const Rect& side :
         {Rect::Between(all.Min(), {all.Max().x, hole.y}), Rect::Between({all.x, hole.Max().y}, all.Max()),
          Rect::Between({all.x, hole.y}, {hole.x, hole.Max().y}),
          Rect::Between({hole.Max().x, hole.y}, {all.Max().x, hole.Max().y})}) {
        brush.clip = side.Intersection(all);
        PaintClipped(drawList, brush, rect);
    }
}

// A partly filled or cropped picture is painted whole and cut by the clip, so that it never changes its scale.
void Image::PaintClipped(DrawList& drawList, const Brush& brush, const Rect& rect) const {
    Brush own = brush.Tinted(_color);
    if (_fillAmount < 1 || _fit == ImageFit::Cover) {
        Rect shown = rect;
        (_fillOrigin == FillOrigin::Left ? shown.width : shown.height) *= glm::clamp(_fillAmount, 0.f, 1.f);
        // The clip is compared after the brush's matrix, while the rectangle is local, so it is
        // transformed first. For Cover this also cuts off what Fitted lets stick out.
        own.clip = TransformBounds(own.matrix, shown).Intersection(own.clip);
    }
    if (!_sprite) return drawList.Add(own, rect, nullptr);
    if (_border > 0) return PaintSliced(drawList, own, rect);
    const Vec2 offset = _material.mainTextureOffset;
    drawList.AddTiled(own, Fitted(rect), _sprite->GetTexture(), {offset.x, offset.y, 1, 1});
}

Rect Image::Fitted(const Rect& rect) const {
    if (_fit == ImageFit::Stretch) return rect;
    const Vec2 scales = rect.Extent() / _sprite->PixelSize();
    // A 100 by 100 sprite in a 200 by 100 rectangle has scales 2 and 1: Contain takes 1 and leaves
    // margins at the sides, Cover takes 2 and overflows above and below.
    const float scale = _fit == ImageFit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    const Vec2 half = _sprite->PixelSize() * scale / 2.f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::PaintSliced(DrawList& drawList, const Brush& brush, const Rect& rect) const {
    if (!brush.Shows(rect)) return;
    // The frame is at most half the shorter side, so opposite corners meet but never cross: a
    // border of 30 in a rectangle 40 high becomes 20.
    const Vec2 frame(std::min({_border, rect.width / 2, rect.height / 2}));
    // At least one pixel of the sprite is left to stretch.
    const Vec2 share = glm::min(Vec2(_border), (_sprite->PixelSize() - 1.f) / 2.f) / _sprite->PixelSize();
    const Vec2 edges[] = {rect.Min(), rect.Min() + frame, rect.Max() - frame, rect.Max()};
    const Vec2 cuts[] = {Vec2(0), share, 1.f - share, Vec2(1)};
    const auto cell = [](const Vec2* lines, int column, int row) {
        return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
    };
    // Cells run row by row from the minimum corner: i = 5 is column 2, row 1. The same indices
    // pick the target and its part of the sprite.
    for (int i = 0; i < 9; ++i) {
        drawList.Add(brush, cell(edges, i % 3, i / 3), &_sprite->GetTexture(), cell(cuts, i % 3, i / 3));
    }
}
