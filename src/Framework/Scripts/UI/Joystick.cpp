#include "Framework/Scripts/UI/Joystick.h"

#include "Engine/Assets/References.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Space.h"
#include "Framework/Scripts/Extensions/ImageExtension.h"

namespace Framework {
namespace {

/// An axis snaps to 0 while the stick points within this many degrees of the other axis.
constexpr float kSnapAngle = 22.5f;

}  // namespace

void Joystick::CheckNeeds() const {
    if (!_hideVisual) return;
    RequireComponent<Image>(_background->Owner(), "the object _background");
    RequireComponent<Image>(_handle->Owner(), "the object _handle");
}

void Joystick::OnFirstFrame() {
    SetHandleRange(_handleRange);
    SetDeadZone(_deadZone);
    _baseRect = &GetRect();
    _canvas = Owner().GetInParents<Canvas>();
    if (!_canvas) Log::Error("The Joystick is not placed inside a canvas");
    CenterHandle();
    if (!_hideVisual) return;
    for (const auto& part : {_background, _handle}) ImageExtension::SetAlpha(*part->Get<Image>(), 0);
}

void Joystick::CenterHandle() {
    const Vec2 center(0.5f);
    _background->SetPivot(center);
    _handle->SetAnchors(center, center);
    _handle->SetPivot(center);
    _handle->SetAnchoredPosition({});
}

// Inside a canvas, world positions are screen pixels already.
void Joystick::OnDrag(const Pointer& pointer) {
    const Vec2 radius = _background->SizeDelta() / 2.f;
    _input = (pointer.position - Vec2(_background->Position())) / (radius * Canvas::ScaleFactor());
    if (_axisOption == EAxisOptions::Horizontal) _input.y = 0;
    if (_axisOption == EAxisOptions::Vertical) _input.x = 0;
    HandleInput(glm::length(_input), UnitVector(_input));
    _handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised) {
    if (!(magnitude > _deadZone)) {
        _input = {};
    } else if (magnitude > 1) {
        _input = normalised;
    }
}

void Joystick::OnRelease(const Pointer&) {
    _input = {};
    _handle->SetAnchoredPosition({});
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const {
    const Vec2 local = _baseRect->ToLocal(Vec3(screenPosition, 0));
    return local + (_baseRect->Pivot() - _background->AnchorMax()) * _baseRect->LocalRect().Extent();
}

float Joystick::Snapped(int axis) const {
    const float fromOtherAxis = glm::degrees(std::atan2(std::abs(_input[axis]), std::abs(_input[1 - axis])));
    return _axisOption == EAxisOptions::Both && fromOtherAxis < kSnapAngle ? 0 : glm::sign(_input[axis]);
}

}  // namespace Framework
