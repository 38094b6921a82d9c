#pragma once

#include "Engine/Scene/Transform.h"

/// The transform of a widget: a rectangle tied to two anchor points of its parent's rectangle. Anchors and the pivot
/// are shares of a rectangle, from its lower left.
class RectTransform : public Transform {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { _position = Vec3(position, _position.z); }
    void SetAnchoredX(float x) { _position.x = x; }

    /// How much larger it is than the span of its anchors.
    Vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vec2 size) { _size = size; }

    /// The offsets of its lower left and upper right corners from the two anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - _size * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _size; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Makes it cover its parent exactly.
    void FillParent();

    /// Its rectangle, around its own pivot.
    Rect LocalRect() const;
    /// The pixels that it covers, from the screen's lower left.
    Rect ScreenBounds() const { return TransformBounds(WorldMatrix(), LocalRect()); }

private:
    Vec2 Origin() const override;
    Rect ParentRect() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _size;

    BOOST_DESCRIBE_CLASS(RectTransform, (Transform), (), (), (_anchorMin, _anchorMax, _pivot, _size))
};
