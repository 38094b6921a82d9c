#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Ports/AudioDevice.h"
#include "Engine/Ports/Device.h"
#include "Engine/Ports/Renderer.h"

/// What a host gives the engine.
struct Ports {
    Renderer& renderer;
    AudioDevice& audio;
    Device& device;
};

struct PointerInput {
    enum class Kind { Press, Move, Release, Wheel };

    Kind kind;
    int finger = 0;        ///< The mouse is finger 0, and also moves while it is not pressed.
    Vec2 position;         ///< In pixels from the screen's top left.
    float wheelSteps = 0;  ///< Positive away from the player.
};

struct FramePacing {
    int framesPerSecond = 60;  ///< 0 or less runs uncapped.
    bool verticalSync = true;
};

/// The engine, as the host that drives it sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Takes effect in the next frame.
    virtual void Send(const PointerInput& input) = 0;
    /// Runs one frame. While the application is paused only real time passes.
    virtual void Step(double realSeconds) = 0;
    /// Presents the current frame.
    virtual void Draw() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual FramePacing Pacing() const = 0;
    /// Ends the run at the end of the next frame, for a failure of the host's that it cannot go on from.
    virtual void Stop(std::string reason) = 0;
};
