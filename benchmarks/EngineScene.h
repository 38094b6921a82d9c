#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Runtime/Runtime.h"
#include "Host/Window/WindowHost.h"
#include "Measure.h"

/// The reference scene as objects of the engine, in a window: a sprite renderer for each picture, and a component that
/// moves each ball.
class EngineScene {
public:
    EngineScene();

    FrameTimes RunFrame();

private:
    void Build();
    SceneObject& AddSprite(const char* name, const std::unique_ptr<Sprite>& sprite);

    ScratchFolder _data;
    WindowHost _host;
    std::vector<std::unique_ptr<Sprite>> _sprites;
    Runtime _runtime;
    Uncapped _frames{_runtime};
};
