#pragma once

#include <cmath>

#include "Engine/Input/PointerHandler.h"
#include "Engine/UI/Canvas.h"

namespace Framework {

/// An on-screen stick. Each axis reads from -1 to 1, and reaches 1 at the rim of the background.
class Joystick : public PointerHandler {
public:
    enum class EAxisOptions { Both, Horizontal, Vertical };
    BOOST_DESCRIBE_NESTED_ENUM(EAxisOptions, Both, Horizontal, Vertical)

    float Horizontal() const { return _snapX ? Snapped(0) : _input.x; }
    float Vertical() const { return _snapY ? Snapped(1) : _input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the knob travels, as a share of the background's radius.
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range) { _handleRange = std::abs(range); }
    /// An input no longer than this counts as none.
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone) { _deadZone = std::abs(deadZone); }
    EAxisOptions AxisOption() const { return _axisOption; }
    void SetAxisOption(EAxisOptions option) { _axisOption = option; }
    /// A snapped axis reads only -1, 0 or 1.
    bool SnapX() const { return _snapX; }
    void SetSnapX(bool snap) { _snapX = snap; }
    bool SnapY() const { return _snapY; }
    void SetSnapY(bool snap) { _snapY = snap; }

    /// Hiding the visuals makes the images of both parts transparent.
    void CheckNeeds() const override;

    bool TakesDrags() const override { return true; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer&) override;

protected:
    void OnFirstFrame() override;
    /// Applies the dead zone and the rim to the input, whose length and direction are given.
    virtual void HandleInput(float magnitude, Vec2 normalised);
    /// The anchored position that puts the background on a pixel.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition) const;

    Handle<RectTransform> _background;
    Handle<RectTransform> _handle;

private:
    void CenterHandle();
    float Snapped(int axis) const;

    float _handleRange = 1;
    float _deadZone = 0;
    EAxisOptions _axisOption = EAxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    bool _hideVisual = false;
    Vec2 _input;
    Handle<RectTransform> _baseRect;
    Handle<Canvas> _canvas;

    BOOST_DESCRIBE_CLASS(Joystick, (PointerHandler), (SetHandleRange, SetDeadZone, SetAxisOption, SetSnapX, SetSnapY),
                         (_background, _handle),
                         (_handleRange, _deadZone, _axisOption, _snapX, _snapY, _hideVisual, _input))
};

}  // namespace Framework
