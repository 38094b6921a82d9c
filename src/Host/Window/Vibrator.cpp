/*
 * Holds at most one controller and one haptic device, and sends each rumble to the controller if
 * there is one. The haptic device is looked for only on construction, the controller again on
 * every FindController.
 */
#include "Host/Window/Vibrator.h"

Vibrator::Vibrator() {
    FindController();
    for (int index = 0; index < SDL_NumHaptics() && !_haptic; ++index) {
        _haptic.reset(SDL_HapticOpen(index));
        // A device that cannot rumble is closed again, which lets the loop try the next.
        if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) _haptic.reset();
    }
}

void Vibrator::FindController() {
    _controller.reset();
    for (int index = 0; index < SDL_NumJoysticks() && !_controller; ++index) {
        _controller.reset(SDL_JoystickOpen(index));
        if (_controller && !SDL_JoystickHasRumble(_controller.get())) _controller.reset();
    }
}

void Vibrator::Vibrate(std::chrono::milliseconds length, float strength) {
    // A negative length would wrap to a huge unsigned one below.
    if (length.count() <= 0) return;
    const auto milliseconds = static_cast<Uint32>(length.count());
    if (_controller) {
        const auto speed = static_cast<Uint16>(strength * SDL_MAX_UINT16);
        SDL_JoystickRumble(_controller.get(), speed, speed, milliseconds);
    } else if (_haptic) {
        SDL_HapticRumblePlay(_haptic.get(), strength, milliseconds);
    }
}
