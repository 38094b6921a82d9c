/*
 * Fits a canvas to the screen, paints its widgets and finds the object under a point. Painting and
 * hit testing both walk the tree through Enter, which adds each object's matrix and its widgets'
 * adjustments to a WidgetState. That state is passed by value, so changes reach descendants but
 * not siblings. Children are painted in order after their parent and tested in reverse before it,
 * so what is painted last is hit first.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Input/PointerHandler.h"
#include "Engine/Runtime/App.h"

namespace {

const Vec2 kLayoutSize(1080, 1920);

template <class Visitor>
void ForEachWidget(const SceneObject& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* widget = dynamic_cast<const Widget*>(component.get())) visit(*widget);
    }
}

bool IsShownWidget(const SceneObject& object) {
    return object.IsActiveInHierarchy() && object.GetKind() == SceneObject::Kind::Widget;
}

/// Turns the parent's state into the object's own, and returns the object's rectangle.
Rect Enter(const SceneObject& object, WidgetState& state) {
    const Rect rect = object.GetRect().LocalRect();
    state.brush.matrix *= object.GetRect().LocalMatrix();
    ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(state, rect); });
    return rect;
}

void PaintTree(const SceneObject& object, DrawList& drawList, WidgetState state) {
    if (!IsShownWidget(object)) return;
    const Rect rect = Enter(object, state);
    if (state.brush.tint.a <= 0 || (state.brush.clip.IsEmpty() && state.brush.unmaskedClip.IsEmpty())) return;
    // All styling ends before any painting, so a button's tint reaches its image whatever the
    // component order. The styled brush also passes to the children.
    ForEachWidget(object, [&](const Widget& widget) { widget.Style(state.brush, rect); });
    ForEachWidget(object, [&](const Widget& widget) { widget.Paint(drawList, state.brush, rect); });
    for (const auto& child : object.Children()) PaintTree(*child, drawList, state);
}

SceneObject* HitTree(SceneObject& object, Vec2 point, WidgetState state) {
    if (!IsShownWidget(object)) return nullptr;
    // Style is not applied on this walk, so a pressed button keeps its full hit area while it is
    // drawn smaller.
    const Rect rect = Enter(object, state);
    if (!state.takesPointers || !state.brush.clip.Contains(point)) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* hit = HitTree(**child, point, state)) return hit;
    }
    const Handle<PointerHandler> handler = object.Get<PointerHandler>();
    const bool isHit = handler && handler->IsRunning() && TransformBounds(state.brush.matrix, rect).Contains(point) &&
                       rect.Contains(object.GetTransform().ToLocal(Vec3(point, 0)));
    return isHit ? &object : nullptr;
}

// Enter multiplies in the canvas's own local matrix, so the walk has to start from its parent's.
Mat4 ParentMatrix(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetTransform().WorldMatrix() : Mat4(1);
}

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 scale = Vec2(Screen::GetSize()) / kLayoutSize;
    // The smaller ratio keeps the whole layout size on screen: 1080 x 2400 pixels give 1 and 1.25,
    // so the factor is 1.
    return std::min(scale.x, scale.y);
}

void Canvas::OnLayout() {
    const Vec2 screen = Screen::GetSize();
    RectTransform& rect = GetRect();
    // Size times scale is again the screen's size in pixels. The position below is that of the
    // pivot, so a pivot of 0.5, 0.5 on 1080 x 2400 lands at 540, 1200.
    rect.SetSizeDelta(screen / ScaleFactor());
    rect.SetLocalScale(Vec3(ScaleFactor()));
    rect.SetPosition(Vec3(screen * rect.Pivot(), 0));
}

void Canvas::Paint(DrawList& drawList, const Mat4& screenToTarget) const {
    PaintTree(Owner(), drawList, {drawList.FullBrush(screenToTarget * ParentMatrix(Owner()))});
}

SceneObject* Canvas::HitTest(Vec2 point) const {
    return HitTree(Owner(), point, {{ParentMatrix(Owner()), kWhite, Rect::Between({}, Screen::GetSize())}});
}
