/*
 * Undoes the camera's position and rotation to bring world points into view space, and works out
 * viewport shares, culling and the pixel matrix from there. Render gathers a stage of its own,
 * paints this camera's view into a fresh draw list and has the renderer capture the quads.
 */
#include "Engine/Graphics/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Stage.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/Transform.h"

float Camera::Aspect() const {
    const Vec2 screen = Screen::GetSize();
    return screen.x / screen.y;
}

Vec2 Camera::ViewSizeAt(float depth) const {
    return Vec2(Aspect(), 1) * (2 * HalfHeightAt(depth));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = ToViewSpace(point);
    return {Vec2(seen) / ViewSizeAt(seen.z) + 0.5f, seen.z};
}

bool Camera::HasInView(const Box& box) const {
    // A bit stays set only if all eight corners lie beyond that one limit. A box whose corners are
    // beyond different limits therefore counts as in view, even when it just misses a corner of
    // the view.
    unsigned beyondForAll = ~0u;
    for (const Vec3& corner : box.Corners()) {
        const Vec3 seen = ToViewSpace(corner);
        const Vec2 half = ViewSizeAt(seen.z) / 2.f;
        beyondForAll &= (seen.x < -half.x) | (seen.x > half.x) << 1 | (seen.y < -half.y) << 2 | (seen.y > half.y) << 3 |
                        (seen.z < _nearestDepth) << 4 | (seen.z > _farthestDepth) << 5;
    }
    return beyondForAll == 0;
}

Vec3 Camera::ToViewSpace(Vec3 point) const {
    return glm::inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
}

float Camera::HalfHeightAt(float depth) const {
    return IsOrthographic() ? _orthographicSize : depth * std::tan(glm::radians(_fieldOfView) / 2);
}

Mat4 Camera::WorldToPixels(Size target, Vec3 place) const {
    const float halfHeight = IsOrthographic() ? _orthographicSize : HalfHeightAt(ToViewSpace(place).z);
    const Vec2 half = Vec2(target) / 2.f;
    // In a target 200 pixels high with a half height of 10, one world unit becomes 100 / 10 = 10
    // pixels, and the camera's own position lands on the target's centre.
    const Mat4 zoom = glm::scale(glm::translate(Mat4(1), Vec3(half, 0)), Vec3(half.y / halfHeight));
    return glm::translate(zoom * glm::mat4_cast(glm::inverse(GetTransform().Rotation())), -GetTransform().Position());
}

Pixels Camera::Render(Size size) const {
    Stage stage;
    stage.Gather();
    DrawList drawList;
    drawList.Begin(size);
    stage.PaintView(drawList, *this);
    return App::GetPorts().renderer.Capture(drawList.Quads(), size);
}
