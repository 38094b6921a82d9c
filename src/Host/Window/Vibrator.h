#pragma once

#include <chrono>

#include "Host/SdlPointer.h"
#include "Host/Subsystem.h"

/// Rumbles a controller, or else a haptic device, where there is one.
class Vibrator {
public:
    Vibrator();

    /// To be called when a controller was plugged in or out.
    void FindController();
    /// The strength is from 0 to 1.
    void Vibrate(std::chrono::milliseconds length, float strength);

private:
    Subsystem _controllers{SDL_INIT_JOYSTICK};
    Subsystem _haptics{SDL_INIT_HAPTIC};
    SdlPointer<SDL_Joystick, SDL_JoystickClose> _controller;
    SdlPointer<SDL_Haptic, SDL_HapticClose> _haptic;
};
