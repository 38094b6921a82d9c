/*
 * Walks the running scenes to sort what they show into lists, then paints from those lists in
 * layers. Gather must come first, and again after the scenes change, because the lists hold bare
 * pointers to components. PaintScreen draws the first camera's view through PaintView and lays the
 * overlays and labels over it; with no camera, those two are still drawn.
 */
#include "Engine/Graphics/Stage.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/Gizmos.h"
#include "Engine/Graphics/LabelPass.h"
#include "Engine/Graphics/Visual.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"

namespace {

/// Keeps the list sorted by order, and equal orders as they arrive.
template <class T>
void InsertInOrder(std::vector<const T*>& list, const T& item) {
    list.insert(std::ranges::upper_bound(list, item.Order(), {}, &T::Order), &item);
}

/// Canvases are laid out for the screen; this makes one cover a target of another size.
Mat4 ScreenToTarget(Vec2 target) {
    // The larger ratio wins, so the target is filled and the excess falls evenly outside it. A
    // 1000 by 500 screen on a 500 by 500 target gives scale 1 and an offset of -250, losing 250
    // pixels at each side.
    const Vec2 screen = Screen::GetSize();
    const float scale = std::max(target.x / screen.x, target.y / screen.y);
    return glm::scale(glm::translate(Mat4(1), Vec3((target - screen * scale) / 2.f, 0)), Vec3(scale));
}

}  // namespace

void Stage::Gather() {
    _camera = nullptr;
    _backdrops.clear();
    _visuals.clear();
    _overlays.clear();
    for (const auto& scene : World::Current().Scenes()) Gather(*scene);
}

void Stage::Gather(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
            InsertInOrder(_visuals, *visual);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            // Returning here ends the walk of this object: its later components and its children
            // are not gathered.
            return InsertInOrder(canvas->WorldCamera() ? _backdrops : _overlays, *canvas);
        } else if (!_camera) {
            // The first running camera in tree order wins; other components cast to null and leave
            // the search open.
            _camera = dynamic_cast<const Camera*>(component.get());
        }
    }
    for (const auto& child : object.Children()) Gather(*child);
}

void Stage::PaintScreen(DrawList& drawList) const {
    if (_camera) PaintView(drawList, *_camera);
    if (_camera && App::IsDesignMode()) Gizmos::Current().Paint(drawList, *_camera);
    for (const Canvas* canvas : _overlays) canvas->Paint(drawList, Mat4(1));
    LabelPass::Current().Paint(drawList);
}

void Stage::PaintView(DrawList& drawList, const Camera& camera) const {
    for (const Canvas* canvas : _backdrops) {
        if (canvas->WorldCamera().Get() != &camera || !camera.Sees(canvas->Owner())) continue;
        canvas->Paint(drawList, ScreenToTarget(drawList.Target()));
    }
    DebugLines::Current().Paint(drawList, camera, DebugLine::Depth::Beneath);
    PaintVisuals(drawList, camera);
    DebugLines::Current().Paint(drawList, camera, DebugLine::Depth::Over);
}

void Stage::PaintVisuals(DrawList& drawList, const Camera& camera) const {
    Mat4 view = camera.WorldToPixels(drawList.Target());
    for (const Visual* visual : _visuals) {
        if (!camera.Sees(visual->Owner())) continue;
        const Mat4 pose = visual->GetTransform().WorldMatrix();
        // In perspective the mapping is worked out again for each visual at pose[3], its world
        // position; an orthographic camera shares one for all.
        if (!camera.IsOrthographic()) view = camera.WorldToPixels(drawList.Target(), pose[3]);
        if (camera.CanProject(pose[3])) visual->Paint(drawList, drawList.FullBrush(view * pose));
    }
}
