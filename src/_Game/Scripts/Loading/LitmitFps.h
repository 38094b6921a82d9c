#pragma once

#include "Engine/Runtime/App.h"
#include "Engine/Scene/Component.h"

/// Caps the frame rate, with vertical sync off.
class LitmitFps : public Component {
private:
    void OnFirstFrame() override { App::Pacing() = {.framesPerSecond = targetFrameRate, .verticalSync = false}; }

    int targetFrameRate = 60;

    BOOST_DESCRIBE_CLASS(LitmitFps, (Component), (), (), (targetFrameRate))
};
