#pragma once

#include "Engine/Input/PointerHandler.h"

/// A clipped window onto a larger child, moved by dragging, with inertia, and by the wheel.
class ScrollView : public PointerHandler {
public:
    Handle<RectTransform> Content() const { return _content; }
    bool ScrollsHorizontally() const { return _horizontal; }
    bool ScrollsVertically() const { return _vertical; }
    /// A finger that pressed on it, or on something in it, is still down.
    bool IsHeld() const { return _fingersDown > 0; }

    /// From (0, 0), with the content's lower left in view, to (1, 1). Content that fits rests at the top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// 1 is the top.
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    /// Scrolls no further than is needed to show a part of the content.
    void Reveal(const RectTransform& item);

    void Adjust(WidgetState& state, const Rect& rect) const override { ClipArea::Clip(state, rect); }
    bool TakesDrags() const override { return true; }
    void OnGrab(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnLetGo(const Pointer&) override { --_fingersDown; }
    void OnWheel(float steps) override;

private:
    void OnFrame() override;
    void OnLayout() override;

    Rect ContentBounds() const;
    /// Moves the content along the scrolling axes, as far as its edges allow.
    void MoveContent(Vec2 offset);

    Handle<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    int _fingersDown = 0;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;

    BOOST_DESCRIBE_CLASS(ScrollView, (PointerHandler), (), (), (_content, _horizontal, _vertical))
};
