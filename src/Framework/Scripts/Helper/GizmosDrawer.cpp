#include "Framework/Scripts/Helper/GizmosDrawer.h"

#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/Gizmos.h"

namespace Framework::GizmosDrawer {
namespace {

bool IsZero(Vec4 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

Color OrWhite(Color color) {
    return IsZero({color.r, color.g, color.b, color.a}) ? kWhite : color;
}

void Line(Vec3 from, Vec3 to, Color color) {
    DebugLines::Current().Add({from, to, color});
}

}  // namespace

void DrawArrow(Vec3 origin, Vec3 direction, float arrowLength, float, Color color) {
    if (!IsZero({direction, 0})) DrawRay({origin, direction}, arrowLength, color);
}

void DrawCross(Vec3 spot, float crossSize, Color color) {
    for (const Vec3& diagonal : {Vec3(1, 1, 0), Vec3(1, -1, 0)}) {
        Line(spot - diagonal * crossSize / 2.f, spot + diagonal * crossSize / 2.f, OrWhite(color));
    }
}

void DrawRectangle(Vec3 position, Vec3 size, Color color) {
    DrawCube(position, OrWhite(color), size);
}

void DrawCube(Vec3 position, Color color, Vec3 size) {
    const Vec3 sides[] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
    for (int i = 0; i < 4; ++i)
        Line(position + sides[i] * size / 2.f, position + sides[(i + 1) % 4] * size / 2.f, color);
}

void DrawPoint(Vec3 position, float size, Color color) {
    const Vec3 tips[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) Line(position + tips[i] * size, position + tips[j] * size, OrWhite(color));
    }
}

void DrawRay(const Ray& ray, float length, Color color, float duration, bool depthTest) {
    const auto depth = depthTest ? DebugLine::Depth::Beneath : DebugLine::Depth::Over;
    DebugLines::Current().Add({ray.origin, ray.PointAt(length), OrWhite(color), duration, depth});
}

void DrawGizmoPoint(Vec3 position, float size, Color color) {
    Gizmos::Current().color = color;
    Gizmos::Current().OutlineSphere(position, size);
}

void DrawGizmoCube(const Transform& transform, Vec3 offset, Vec3 cubeSize, bool wireOnly) {
    Gizmos& gizmos = Gizmos::Current();
    gizmos.matrix = transform.WorldMatrix();
    const Box cube = Box::Around(offset, cubeSize);
    wireOnly ? gizmos.OutlineBox(cube) : gizmos.FillBox(cube);
}

}  // namespace Framework::GizmosDrawer
