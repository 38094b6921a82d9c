/*
 * Plays queued input back once a frame: each entry is turned into lower-left pixels, hit-tested
 * against the overlay canvases, used to update hovering, then handled by its kind. A finger's
 * Touch lives from Press to Release and remembers the object pressed and the handler that takes
 * its drags. Handlers may call back into the router, so the maps are changed before handlers are
 * told.
 */
#include "Engine/Input/PointerRouter.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"
#include "Engine/UI/Canvas.h"

namespace {

constexpr float kDragThreshold = 24;  // Layout units.

/// A handler's method, with its name for the log.
struct Notice {
    void (PointerHandler::*call)(const Pointer&);
    std::string_view name;
};

constexpr Notice kPress{&PointerHandler::OnPress, "OnPress"};
constexpr Notice kRelease{&PointerHandler::OnRelease, "OnRelease"};
constexpr Notice kClick{&PointerHandler::OnClick, "OnClick"};
constexpr Notice kEnter{&PointerHandler::OnEnter, "OnEnter"};
constexpr Notice kExit{&PointerHandler::OnExit, "OnExit"};
constexpr Notice kGrab{&PointerHandler::OnGrab, "OnGrab"};
constexpr Notice kDrag{&PointerHandler::OnDrag, "OnDrag"};
constexpr Notice kLetGo{&PointerHandler::OnLetGo, "OnLetGo"};

void Tell(const Handle<PointerHandler>& handler, const Notice& notice, const Pointer& pointer) {
    if (handler) Log::Contain({handler.Get(), notice.name}, [&] { (*handler.*notice.call)(pointer); });
}

// Only a release reaches a handler that has stopped running.
void TellAll(const SceneObject* object, const Notice& notice, const Pointer& pointer) {
    // The index, with the size read again on each pass, keeps the loop valid if a handler adds
    // components to the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get());
        if (handler && (handler->IsRunning() || notice.call == kRelease.call)) Tell(handler, notice, pointer);
    }
}

PointerHandler* FindDragTaker(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsRunning() && handler->TakesDrags()) return handler;
        }
    }
    return nullptr;
}

bool IsIn(const SceneObject* object, const SceneObject& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

}  // namespace

void PointerRouter::RunFrame() {
    // Handlers may queue or drop input meanwhile, so the entry is copied and the size read again:
    // additions still run in this frame, and an Interrupt ends the loop.
    for (std::size_t i = 0; i < _queued.size(); ++i) Dispatch(PointerInput(_queued[i]));
    _queued.clear();
}

void PointerRouter::Interrupt() {
    _queued.clear();
    while (!_touches.empty()) Release({_touches.begin()->first, _touches.begin()->second.position}, nullptr);
}

SceneObject* PointerRouter::HitTest(Vec2 point) {
    // Gathered anew for each test, as handlers may have changed the scenes since the last one.
    _stage.Gather();
    for (const Canvas* canvas : _stage.Overlays() | std::views::reverse) {
        if (SceneObject* hit = canvas->HitTest(point)) return hit;
    }
    return nullptr;
}

bool PointerRouter::IsHeld(const SceneObject& object) const {
    return std::ranges::any_of(_touches,
                               [&object](const auto& touch) { return IsIn(touch.second.pressed.Get(), object); });
}

void PointerRouter::Dispatch(const PointerInput& input) {
    // The host counts y from the top: on a screen 1080 high, 100 becomes 980.
    _position = {input.position.x, static_cast<float>(Screen::GetSize().y) - input.position.y};
    const Pointer pointer{input.finger, _position};
    SceneObject* hit = HitTest(_position);
    Hover(pointer, hit);
    switch (input.kind) {
        case PointerInput::Kind::Press: return Press(pointer, hit);
        case PointerInput::Kind::Move: return Move(pointer);
        case PointerInput::Kind::Release: return Release(pointer, hit);
        case PointerInput::Kind::Wheel:
            if (PointerHandler* taker = FindDragTaker(hit)) {
                Log::Contain({taker, "OnWheel"}, [&] { taker->OnWheel(input.wheelSteps); });
            }
    }
}

void PointerRouter::Press(const Pointer& pointer, SceneObject* hit) {
    // A finger still down from an earlier press is let go first, without a click.
    Release(pointer, nullptr);
    const Handle<PointerHandler> taker = FindDragTaker(hit);
    _touches[pointer.finger] = {hit, taker, pointer.position, pointer.position};
    Tell(taker, kGrab, pointer);
    TellAll(hit, kPress, pointer);
}

// Handlers may release every finger, so a touch is brought up to date before any of them is called.
void PointerRouter::Move(Pointer pointer) {
    const auto found = _touches.find(pointer.finger);
    if (found == _touches.end()) return;
    Touch& touch = found->second;
    pointer.delta = pointer.position - std::exchange(touch.position, pointer.position);
    const Handle<PointerHandler> taker = touch.grabbed;
    if (!taker) return;
    // Once set, dragging stays set, even if the finger comes back. At a scale factor of 2 it takes
    // 48 pixels from the origin; the first OnDrag carries only the latest delta, not the way
    // covered before.
    touch.dragging |= glm::distance(touch.origin, touch.position) >= kDragThreshold * Canvas::ScaleFactor();
    if (!touch.dragging) return;
    // When the taker sits on another object, such as a list around a button, the pressed one is
    // released now and forgotten, so IsHeld turns false and no second release follows.
    if (touch.pressed.Get() != &taker->Owner()) {
        TellAll(std::exchange(touch.pressed, nullptr).Get(), kRelease, pointer);
    }
    if (taker->IsRunning()) Tell(taker, kDrag, pointer);
}

void PointerRouter::Release(const Pointer& pointer, const SceneObject* hit) {
    // Taking the touch out first means that a handler calling Interrupt cannot release it twice. A
    // finger that is not down ends here.
    const auto entry = _touches.extract(pointer.finger);
    if (!entry) return;
    const Touch& touch = entry.mapped();
    TellAll(touch.pressed.Get(), kRelease, pointer);
    Tell(touch.grabbed, kLetGo, pointer);
    if (!touch.dragging && touch.pressed.Get() == hit) TellAll(hit, kClick, pointer);
}

void PointerRouter::Hover(const Pointer& pointer, SceneObject* hit) {
    const Handle<SceneObject> left = std::exchange(_hovered[pointer.finger], hit);
    if (left.Get() == hit) return;
    TellAll(left.Get(), kExit, pointer);
    TellAll(hit, kEnter, pointer);
}
