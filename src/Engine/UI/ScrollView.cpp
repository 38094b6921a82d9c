/*
 * Moves a content rectangle behind a window. Dragging, the wheel, inertia and set positions all
 * pass through MoveContent, which holds the content to its edges. Drags move it at once and are
 * also summed, so that OnFrame can measure a speed while a finger is down and let it die away
 * after release.
 */
#include "Engine/UI/ScrollView.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace {

// Lengths are layout units.
constexpr float kWheelStep = 160;
constexpr float kTopSpeed = 7000;
constexpr float kRestSpeed = 10;
// Speed decays by e^(-3.5 t), so about 3% is left after one second.
constexpr float kFriction = 3.5f;
constexpr float kSpeedTracking = 20;

}  // namespace

// The result is compared directly with the window's LocalRect, so the content's parent space must
// be the window's own.
Rect ScrollView::ContentBounds() const {
    return TransformBounds(_content->LocalMatrix(), _content->LocalRect());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = GetRect().LocalRect();
    const Rect content = ContentBounds();
    const Vec2 slack = content.Extent() - view.Extent();
    // A window of 0..100 over content of -200..100 has a slack of 200 and gives 200 / 200 = 1, the
    // top. Without slack there is no division.
    return {slack.x > 0 ? (view.x - content.x) / slack.x : 0, slack.y > 0 ? (view.y - content.y) / slack.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    _velocity = {};
    // Lays the content's point at this share over the window's point at the same share; at 1 the
    // top edges meet.
    MoveContent(GetRect().LocalRect().PointAt(position) - ContentBounds().PointAt(position));
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect view = GetRect().ScreenBounds();
    const Rect bounds = item.ScreenBounds();
    // The lower edge is brought in first and the upper edge has the last word, so an item taller
    // than the window shows its top. With a window of 0..100, an item at -30..20 moves by 30, and
    // one at 90..130 by -30.
    const Vec2 pixels = glm::min(glm::max(view.Min() - bounds.Min(), 0.f), view.Max() - bounds.Max());
    _velocity = {};
    MoveContent(pixels / Canvas::ScaleFactor());
}

void ScrollView::MoveContent(Vec2 offset) {
    const Rect view = GetRect().LocalRect();
    const Rect content = ContentBounds();
    const Vec2 least = view.Max() - content.Max();
    const Vec2 most = view.Min() - content.Min();
    // If the content is smaller than the window, least exceeds most, and the outer call wins. The
    // opposite nesting therefore rests it at the left on x but at the top on y.
    const Vec2 allowed(_horizontal ? std::min(std::max(offset.x, least.x), most.x) : 0,
                       _vertical ? std::max(std::min(offset.y, most.y), least.y) : 0);
    _content->SetAnchoredPosition(_content->AnchoredPosition() + allowed);
}

void ScrollView::OnGrab(const Pointer&) {
    ++_fingersDown;
    _velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 offset = pointer.delta / Canvas::ScaleFactor();
    _draggedThisFrame += offset;
    MoveContent(offset);
}

void ScrollView::OnWheel(float steps) {
    _velocity = {};
    MoveContent({0, -steps * kWheelStep});
}

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    // Emptied every frame, so a finger that holds still counts as speed zero.
    const Vec2 dragged = std::exchange(_draggedThisFrame, {});
    if (_fingersDown > 0 && seconds > 0) {
        const Vec2 speed = glm::clamp(dragged / seconds, -kTopSpeed, kTopSpeed);
        // The weight of the old speed depends on the frame time, so smoothing is alike at any
        // frame rate; at 1/60 s about 72% is kept. Pausing before release thus bleeds off the
        // fling.
        _velocity = glm::mix(speed, _velocity, std::exp(-kSpeedTracking * seconds));
    } else if (glm::length(_velocity) > kRestSpeed) {
        MoveContent(_velocity * seconds);
        _velocity *= std::exp(-kFriction * seconds);
    }
}

// The content or the window may have changed size.
void ScrollView::OnLayout() {
    // A zero offset still goes through the limits, which pull the content back to its edges.
    if (_content) MoveContent({});
}
