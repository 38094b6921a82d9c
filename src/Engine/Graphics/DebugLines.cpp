/*
 * Projects both ends of a world line to pixels and paints a thin quad between them, while RunFrame
 * counts the stored lines down in game time.
 */
#include "Engine/Graphics/DebugLines.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"

namespace {

constexpr float kThickness = 2;  // Pixels.

}  // namespace

void DebugLine::Paint(DrawList& drawList, const Camera& camera) const {
    if (!camera.CanProject(from) || !camera.CanProject(to)) return;
    const Vec2 start = TransformPoint(camera.WorldToPixels(drawList.Target(), from), from);
    const Vec2 end = TransformPoint(camera.WorldToPixels(drawList.Target(), to), to);
    const Vec2 along = UnitVector(end - start);
    // Local x runs along the line from its start and local y across it, so a rectangle centred on
    // y = 0 covers the line evenly.
    const Mat4 matrix(Vec4(along, 0, 0), Vec4(-along.y, along.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(start, 0, 1));
    drawList.Add(drawList.FullBrush(matrix).Tinted(color), {0, -kThickness / 2, glm::distance(start, end), kThickness},
                 nullptr);
}

void DebugLines::RunFrame() {
    // At a time scale of 0 nothing is taken off, so timed lines stay, while those added with 0
    // seconds still go.
    for (DebugLine& line : _lines) line.seconds -= Time::Delta();
    std::erase_if(_lines, [](const DebugLine& line) { return !(line.seconds > Time::kTolerance); });
}

void DebugLines::Paint(DrawList& drawList, const Camera& camera, DebugLine::Depth depth) const {
    for (const DebugLine& line : _lines) {
        if (line.depth == depth) line.Paint(drawList, camera);
    }
}
