#pragma once

#include <SDL.h>

/// Keeps a part of SDL running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (_running) SDL_QuitSubSystem(_flag);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool IsRunning() const { return _running; }

private:
    Uint32 _flag;
    bool _running;
};
