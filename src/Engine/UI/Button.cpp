/*
 * Works out whether a button is usable, tints and shrinks its brush to match, and turns clicks
 * into events. A toggle flips before Button raises Clicked.
 */
#include "Engine/UI/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/UI/CanvasGroup.h"

namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.7f};

}  // namespace

bool Button::IsUsable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const Handle<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Button::OnClick(const Pointer&) {
    if (IsUsable()) Clicked.Raise();
}

void Button::Style(Brush& brush, const Rect& rect) const {
    if (!IsUsable()) {
        brush = brush.Tinted(kDisabledTint);
    } else if (_fingersDown > 0) {
        brush = brush.Tinted(kPressedTint);
        // Scaling alone would pull towards the origin. With a centre at x = 100 and a scale of
        // 0.95, 95 plus the shift of 5 keeps it at 100.
        const Vec3 shift(rect.Center() * (1 - _pressedScale), 0);
        brush.matrix = glm::scale(glm::translate(brush.matrix, shift), Vec3(_pressedScale));
    }
}

void Toggle::SetIsOn(bool isOn) {
    // Stores and compares in one step. The mark is updated before Changed, so listeners see the
    // finished state.
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    Changed.Raise(isOn);
}

void Toggle::OnClick(const Pointer& pointer) {
    if (IsUsable()) SetIsOn(!_isOn);
    Button::OnClick(pointer);
}

void Toggle::ShowState() {
    if (_mark) _mark->SetActive(_isOn);
}
