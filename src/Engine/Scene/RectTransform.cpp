/*
 * Works out a widget's rectangle from its anchors, pivot and size, asking its parents upwards as
 * needed.
 */
#include "Engine/Scene/RectTransform.h"

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _size = max - min;
    // Offsets 10 and 110 with a pivot of 0.5 give size 100 and position 60.
    SetAnchoredPosition(min + _size * _pivot);
}

void RectTransform::FillParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetPivot(Vec2(0.5f));
    SetOffsets(Vec2(0), Vec2(0));
}

Rect RectTransform::LocalRect() const {
    // In a parent 400 wide, anchors 0.1 and 0.9 with size -20 give 320 - 20 = 300.
    const Vec2 size = _anchorMin == _anchorMax ? _size : _size + ParentRect().Extent() * (_anchorMax - _anchorMin);
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 RectTransform::Origin() const {
    return ParentRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    return parent && parent->GetKind() == SceneObject::Kind::Widget ? parent->GetRect().LocalRect() : Rect();
}
