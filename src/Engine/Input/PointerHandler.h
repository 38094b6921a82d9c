#pragma once

#include "Engine/UI/Widget.h"

/// Positions are screen pixels from the lower left.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  ///< Since this finger's last event.
};

/// Makes its object's rectangle take pointers. The topmost such object takes a press, and every handler on it is told.
/// Pictures and labels take none. Used as it is, it only keeps pointers from what lies beneath.
class PointerHandler : public Widget {
public:
    virtual void OnPress(const Pointer&) {}
    /// Follows every press, even if the object has been covered or hidden since.
    virtual void OnRelease(const Pointer&) {}
    /// After a release over the same object, unless the finger dragged.
    virtual void OnClick(const Pointer&) {}
    virtual void OnEnter(const Pointer&) {}
    virtual void OnExit(const Pointer&) {}

    /// The nearest handler at or above the pressed object that answers true gets the four calls below.
    virtual bool TakesDrags() const { return false; }
    /// At the press.
    virtual void OnGrab(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// At the release, whether the finger dragged or not.
    virtual void OnLetGo(const Pointer&) {}
    /// Positive steps are away from the player.
    virtual void OnWheel(float /*steps*/) {}

private:
    BOOST_DESCRIBE_CLASS(PointerHandler, (Widget), (), (), ())
};

/// Reports what pointers do on its rectangle, and has no look of its own.
class TouchArea : public PointerHandler {
public:
    Event<> Pressed;
    Event<> Released;
    Event<> Clicked;

    void OnPress(const Pointer&) override { Pressed.Raise(); }
    void OnRelease(const Pointer&) override { Released.Raise(); }
    void OnClick(const Pointer&) override { Clicked.Raise(); }

private:
    BOOST_DESCRIBE_CLASS(TouchArea, (PointerHandler), (Pressed, Released, Clicked), (), ())
};
