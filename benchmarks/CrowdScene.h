#pragma once

#include "Engine/Runtime/Runtime.h"
#include "Host/Headless/HeadlessHost.h"
#include "Measure.h"

/// A headless scene of many small things, for seeing how the engine's cost grows with their number: for each unit of
/// its size, 40 sprites that tweens move to and fro, and one smoke emitter.
class CrowdScene {
public:
    explicit CrowdScene(int size);

    /// Steps and draws one frame.
    void RunFrame();

private:
    void AddWanderer(int index);

    ScratchFolder _data;
    HeadlessHost _host;
    Runtime _runtime;
};
