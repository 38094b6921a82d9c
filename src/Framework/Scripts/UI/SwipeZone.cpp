#include "Framework/Scripts/UI/SwipeZone.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/PointerRouter.h"
#include "Framework/Scripts/Helper/MathUtils.h"

namespace Framework {
namespace {

SwipeZone::ESwipeDirection DirectionOf(float angle) {
    using enum SwipeZone::ESwipeDirection;
    if (angle < 45 || angle >= 315) return Right;
    if (angle < 135) return Up;
    if (angle < 225) return Left;
    return angle < 315 ? Down : None;
}

}  // namespace

void SwipeZone::OnPress(const Pointer&) {
    _firstTouchPosition = PointerRouter::Current().Position();
}

void SwipeZone::OnRelease(const Pointer&) {
    const auto frame = static_cast<float>(Time::Frame());
    if (_lastPointerUpAt == frame) return;
    _destination = PointerRouter::Current().Position();
    _deltaSwipe = _destination - _firstTouchPosition;
    _length = glm::length(_deltaSwipe);
    if (_length > _minimalSwipeLength) Swipe();
    if (_length < _maximumPressLength) OnZonePressed.Raise();
    _lastPointerUpAt = frame;
}

void SwipeZone::Swipe() {
    _angle = MathUtils::AngleBetween2D(_deltaSwipe, {1, 0});
    _swipeDirection = DirectionOf(_angle);
    OnZoneSwiped.Raise(_swipeDirection);
}

}  // namespace Framework
