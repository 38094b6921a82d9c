#pragma once

#include <cstdint>

#include "Engine/Core/Space.h"
#include "Engine/Ports/Renderer.h"
#include "Engine/Scene/Component.h"

BOOST_DEFINE_ENUM_CLASS(Projection, Orthographic, Perspective)

/// Looks at the world along z. The first running camera of the scenes fills the screen.
class Camera : public Component {
public:
    bool IsOrthographic() const { return _projection == Projection::Orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// In perspective, the degrees from the bottom of the view to its top.
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// The screen's width divided by its height.
    float Aspect() const;

    /// One bit for each layer that it draws.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Sees(const SceneObject& object) const { return (_cullingMask >> (object.Layer() & 31) & 1) != 0; }

    /// The width and height of the view at a distance in front of it, in world units.
    Vec2 ViewSizeAt(float depth) const;
    /// Shares of the view from its lower left, and as z the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// False when the box lies wholly beyond one of the view's four sides, or outside its range of depths.
    bool HasInView(const Box& box) const;

    /// False for a point that perspective cannot draw, because it is not in front of the camera.
    bool CanProject(Vec3 point) const { return IsOrthographic() || ToViewSpace(point).z >= _nearestDepth; }
    /// From world units to the pixels of a target, counted from its lower left. In perspective it holds for what is as
    /// far away as `place`.
    Mat4 WorldToPixels(Size target, Vec3 place = {}) const;
    /// What it sees, without the overlay canvases.
    Pixels Render(Size size) const;

private:
    Vec3 ToViewSpace(Vec3 point) const;
    float HalfHeightAt(float depth) const;

    Projection _projection = Projection::Orthographic;
    float _orthographicSize = 10;
    float _fieldOfView = 60;
    float _nearestDepth = 0.1f;
    float _farthestDepth = 1000;
    std::uint32_t _cullingMask = ~0u;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (SetOrthographicSize, SetFieldOfView, SetCullingMask), (),
                         (_projection, _orthographicSize, _fieldOfView, _nearestDepth, _farthestDepth, _cullingMask))
};
