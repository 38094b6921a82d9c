/*
 * Translates SDL's mouse and touch events into presses, moves, releases and wheel steps of
 * numbered fingers, in pixels. The table of fingers records which contact holds each number, and
 * every input passes through Send, which updates it. Events that do not match the table are
 * dropped, so the application gets no second press of a held finger and no release of a free one.
 */
#include "Host/Window/Pointers.h"

#include <algorithm>

namespace {

using Kind = PointerInput::Kind;

constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};
/// A finger that is released here clicks nothing.
constexpr Vec2 kOffScreen(-1, -1);

/// A touchpad reports its touches too, but speaks through the mouse.
bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void Pointers::Handle(const SDL_Event& event, const Screen& screen, Application& application) {
    const auto mouse = [&](Kind kind, Vec2 position, float wheelSteps = 0) {
        // In a window 800 units and 1600 pixels wide, a mouse at 100 is at pixel 200.
        HandleMouse({kind, 0, position * screen.pixels / screen.units, wheelSteps}, application);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Kind::Move, {event.motion.x, event.motion.y});
        case SDL_MOUSEWHEEL: return mouse(Kind::Wheel, {event.wheel.mouseX, event.wheel.mouseY}, event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONUP ? Kind::Release : Kind::Press,
                         {event.button.x, event.button.y});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // SDL gives touches as shares of the window, so they need only its size in pixels.
        case SDL_FINGERUP: return HandleTouch(event.tfinger, screen.pixels, application);
        case SDL_WINDOWEVENT:
            // The real releases may go to another window, which would leave fingers held down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(application);
            return;
        default: return;
    }
}

void Pointers::HandleMouse(PointerInput input, Application& application) {
    const std::optional<Contact> holder = _fingers[0];
    // While a touch holds finger 0, the mouse is ignored altogether.
    if (holder && holder != kMouse) return;
    // A held mouse cannot be pressed again, nor a free one released, such as after the focus was
    // lost. Moves and wheel steps pass either way.
    if (input.kind == (holder ? Kind::Press : Kind::Release)) return;
    Send(input, kMouse, application);
}

void Pointers::HandleTouch(const SDL_TouchFingerEvent& touch, Vec2 screen, Application& application) {
    const Contact contact{touch.touchId, touch.fingerId};
    const Kind kind = touch.type == SDL_FINGERDOWN ? Kind::Press
                      : touch.type == SDL_FINGERUP ? Kind::Release
                                                   : Kind::Move;
    // A press looks for the first free number, anything else for the number its contact holds. If
    // 0 lifts while 1 stays down, the next touch becomes 0. With all ten taken, a further touch is
    // ignored until it lifts.
    const auto finger = std::ranges::find(_fingers, kind == Kind::Press ? std::nullopt : std::optional(contact));
    if (finger == _fingers.end() || IsTouchpad(touch.touchId)) return;
    Send({kind, static_cast<int>(finger - _fingers.begin()), Vec2(touch.x, touch.y) * screen}, contact, application);
}

void Pointers::ReleaseAll(Application& application) {
    for (int number = 0; number < std::ssize(_fingers); ++number) {
        if (_fingers[number]) Send({Kind::Release, number, kOffScreen}, *_fingers[number], application);
    }
}

void Pointers::Send(const PointerInput& input, Contact contact, Application& application) {
    // The table changes before the application hears of the input.
    if (input.kind == Kind::Press) _fingers.at(input.finger) = contact;
    if (input.kind == Kind::Release) _fingers.at(input.finger).reset();
    application.Send(input);
}
