#pragma once

#include <array>
#include <optional>

#include <SDL.h>

#include "Engine/Ports/Application.h"

/// Turns the mouse and the touches on a screen into numbered fingers. A touch takes the lowest free number, so that a
/// lone one is finger 0 like the mouse.
class Pointers {
public:
    struct Screen {
        Vec2 units;  ///< The window's size as the mouse measures it.
        Vec2 pixels;
    };

    void Handle(const SDL_Event& event, const Screen& screen, Application& application);

private:
    /// A touch device and one of its touches, or the mouse.
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

    void HandleMouse(PointerInput input, Application& application);
    void HandleTouch(const SDL_TouchFingerEvent& touch, Vec2 screen, Application& application);
    void ReleaseAll(Application& application);
    void Send(const PointerInput& input, Contact contact, Application& application);

    /// What holds each finger down.
    std::array<std::optional<Contact>, 10> _fingers;
};
