#pragma once

#include <vector>

#include "Engine/Graphics/DrawList.h"

class Camera;
class Canvas;
class SceneObject;
class Visual;

/// What the running scenes show at one moment, back to front. Use it before the scenes change again.
class Stage {
public:
    void Gather();

    /// The main camera's view, then the overlay canvases, then the labels.
    void PaintScreen(DrawList& drawList) const;
    /// The camera's backdrop canvases, then the world.
    void PaintView(DrawList& drawList, const Camera& camera) const;

    /// The overlay canvases, the lowest first.
    const std::vector<const Canvas*>& Overlays() const { return _overlays; }

private:
    void Gather(const SceneObject& object);
    void PaintVisuals(DrawList& drawList, const Camera& camera) const;

    const Camera* _camera = nullptr;
    std::vector<const Canvas*> _backdrops;
    std::vector<const Visual*> _visuals;
    std::vector<const Canvas*> _overlays;
};
