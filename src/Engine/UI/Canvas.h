#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Widget.h"

/// The root of a user interface. It covers the screen and is at least 1080 x 1920 layout units large. With a camera it
/// is that camera's backdrop; without one it lies over everything, where a higher order covers a lower one.
class Canvas : public Component {
public:
    /// Screen pixels to a layout unit.
    static float ScaleFactor();

    int Order() const { return _order; }
    Handle<Camera> WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Handle<Camera> camera) { _worldCamera = std::move(camera); }

    void Paint(DrawList& drawList, const Mat4& screenToTarget) const;
    /// The topmost object with a pointer handler at a pixel, counted from the screen's lower left; or null.
    SceneObject* HitTest(Vec2 point) const;

private:
    void OnLayout() override;

    int _order = 0;
    OptionalHandle<Camera> _worldCamera;

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (SetWorldCamera), (), (_order, _worldCamera))
};
