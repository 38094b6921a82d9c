#pragma once

#include "Engine/Input/PointerHandler.h"

namespace Framework {

/// Turns a press and its release into a swipe or a tap. It handles one release a frame. Lengths are in pixels.
class SwipeZone : public PointerHandler {
public:
    enum class ESwipeDirection { None, Up, Down, Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(ESwipeDirection, None, Up, Down, Left, Right)

    Event<> OnZonePressed;
    Event<ESwipeDirection> OnZoneSwiped;

    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override;

private:
    void Swipe();

    float _minimalSwipeLength = 50;
    float _maximumPressLength = 10;
    Vec2 _firstTouchPosition;
    float _length = 0;
    Vec2 _destination;
    ESwipeDirection _swipeDirection = ESwipeDirection::None;
    float _angle = 0;
    Vec2 _deltaSwipe;
    float _lastPointerUpAt = 0;  ///< A frame number.

    BOOST_DESCRIBE_CLASS(SwipeZone, (PointerHandler), (OnZonePressed, OnZoneSwiped), (),
                         (_minimalSwipeLength, _maximumPressLength, _firstTouchPosition, _length, _destination,
                          _swipeDirection, _angle, _deltaSwipe, _lastPointerUpAt))
};

}  // namespace Framework
