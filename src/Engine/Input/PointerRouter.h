#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Graphics/Stage.h"
#include "Engine/Input/PointerHandler.h"
#include "Engine/Ports/Application.h"

/// Turns the host's pointer input into calls on the pointer handlers.
class PointerRouter : public Ambient<PointerRouter> {
public:
    void Queue(const PointerInput& input) { _queued.push_back(input); }
    void RunFrame();

    /// Drops the waiting input and releases every finger without a click: for a pause, or for something that takes over
    /// the screen.
    void Interrupt();

    /// Where a pointer was last seen, in pixels from the screen's lower left.
    Vec2 Position() const { return _position; }
    /// The object that would take a press at that pixel, or null.
    SceneObject* HitTest(Vec2 point);
    /// A finger that pressed on the object, or on something in it, is still down, and has not since dragged a list.
    bool IsHeld(const SceneObject& object) const;

private:
    struct Touch {
        Handle<SceneObject> pressed;
        Handle<PointerHandler> grabbed;
        Vec2 origin;
        Vec2 position;
        bool dragging = false;
    };

    void Dispatch(const PointerInput& input);
    void Press(const Pointer& pointer, SceneObject* hit);
    void Move(Pointer pointer);
    void Release(const Pointer& pointer, const SceneObject* hit);
    void Hover(const Pointer& pointer, SceneObject* hit);

    std::vector<PointerInput> _queued;
    std::map<int, Touch> _touches;
    std::map<int, Handle<SceneObject>> _hovered;
    Vec2 _position;
    Stage _stage;
};
