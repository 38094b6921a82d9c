#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/RectTransform.h"

/// What a widget inherits from those above it.
struct WidgetState {
    Brush brush;
    bool takesPointers = true;
};

/// A component of an object inside a canvas. Parents are painted before their children, and those in their order.
class Widget : public Component {
public:
    /// Changes the state for this object and everything beneath it, in painting and in the hit test.
    virtual void Adjust(WidgetState& /*state*/, const Rect& /*rect*/) const {}
    /// Changes how this object and everything beneath it looks, but not where it is hit.
    virtual void Style(Brush& /*brush*/, const Rect& /*rect*/) const {}
    virtual void Paint(DrawList& /*drawList*/, const Brush& /*brush*/, const Rect& /*rect*/) const {}

private:
    BOOST_DESCRIBE_CLASS(Widget, (Component), (), (), ())
};

/// Hides whatever of its children lies outside its own rectangle.
class ClipArea : public Widget {
public:
    static void Clip(WidgetState& state, const Rect& rect) {
        state.brush.clip = TransformBounds(state.brush.matrix, rect).Intersection(state.brush.clip);
    }

    void Adjust(WidgetState& state, const Rect& rect) const override { Clip(state, rect); }

private:
    BOOST_DESCRIBE_CLASS(ClipArea, (Widget), (), (), ())
};

/// A clip area that an image beneath it can invert through its material, to be drawn around it.
class Mask : public Widget {
public:
    void Adjust(WidgetState& state, const Rect& rect) const override {
        state.brush.unmaskedClip = state.brush.clip;
        ClipArea::Clip(state, rect);
    }

private:
    BOOST_DESCRIBE_CLASS(Mask, (Widget), (), (), ())
};
