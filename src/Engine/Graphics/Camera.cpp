#include "Engine/Graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Stage.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/Transform.h"

float Camera::Aspect() const {
    const Vec2 screen = Screen::GetSize();
    return screen.x / screen.y;
}

Mat4 Camera::WorldToPixels(Size target) const {
    const Vec2 half = Vec2(target) / 2.f;
    const Mat4 zoom = glm::scale(glm::translate(Mat4(1), Vec3(half, 0)), Vec3(half.y / _orthographicSize));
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
