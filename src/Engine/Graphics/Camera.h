#pragma once

#include <cstdint>

#include "Engine/Ports/Renderer.h"
#include "Engine/Scene/Component.h"

/// Looks at the world along z. The first running camera of the scenes fills the screen.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// The screen's width divided by its height.
    float Aspect() const;

    /// One bit for each layer that it draws.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Sees(const SceneObject& object) const { return (_cullingMask >> (object.Layer() & 31) & 1) != 0; }

    /// From world units to the pixels of a target, counted from its lower left.
    Mat4 WorldToPixels(Size target) const;
    /// What it sees, without the overlay canvases.
    Pixels Render(Size size) const;

private:
    float _orthographicSize = 10;
    std::uint32_t _cullingMask = ~0u;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (SetOrthographicSize), (), (_orthographicSize, _cullingMask))
};
