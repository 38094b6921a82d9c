/*
 * Paint lends its draw list and camera to the handlers of Drawing, whose shapes pass through the
 * current matrix and the camera straight into quads. Outlines are built from DebugLine objects
 * that are painted at once and never stored.
 */
#include "Engine/Graphics/Gizmos.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DebugLines.h"

namespace {

constexpr int kCircleSegments = 32;

// A point of the unit circle at right angles to the axis. The remainder wraps the indices, so axis
// 2 gives a circle in x and y.
Vec3 OnCircleAround(int axis, int segment) {
    const float angle = glm::two_pi<float>() * static_cast<float>(segment) / kCircleSegments;
    Vec3 point(0);
    point[(axis + 1) % 3] = std::cos(angle);
    point[(axis + 2) % 3] = std::sin(angle);
    return point;
}

}  // namespace

void Gizmos::OutlineSphere(Vec3 center, float radius) const {
    for (int axis = 0; axis < 3; ++axis) {
        for (int i = 0; i < kCircleSegments; ++i) {
            Line(center + radius * OnCircleAround(axis, i), center + radius * OnCircleAround(axis, i + 1));
        }
    }
}

void Gizmos::OutlineBox(const Box& box) const {
    const auto corners = box.Corners();
    for (int corner = 0; corner < 8; ++corner) {
        for (const int side : {1, 2, 4}) {
            // Corners whose indices differ in one bit share an edge. Starting only where that bit
            // is clear draws each of the 12 edges once: corner 1 joins 3 and 5.
            if ((corner & side) == 0) Line(corners[corner], corners[corner | side]);
        }
    }
}

// Pictures are flat, so the box is painted as its cross-section.
void Gizmos::FillBox(const Box& box) const {
    const Vec3 center = TransformPoint(matrix, (box.min + box.max) / 2.f);
    if (!_drawList || !_camera->CanProject(center)) return;
    const Brush brush = _drawList->FullBrush(_camera->WorldToPixels(_drawList->Target(), center) * matrix);
    _drawList->Add(brush.Tinted(color), Rect::Between(box.min, box.max), nullptr);
}

void Gizmos::Paint(DrawList& drawList, const Camera& camera) {
    color = kWhite;
    matrix = Mat4(1);
    _drawList = &drawList;
    _camera = &camera;
    Log::Contain(Log::Where("Gizmos.Drawing"), [this] { Drawing.Raise(); });
    // From here on the shape methods do nothing, and no pointer to the caller's list is left to be
    // used.
    _drawList = nullptr;
}

void Gizmos::Line(Vec3 from, Vec3 to) const {
    if (_drawList)
        DebugLine{TransformPoint(matrix, from), TransformPoint(matrix, to), color}.Paint(*_drawList, *_camera);
}
