#pragma once

#include "Engine/Assets/References.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"

namespace Framework {

/// Repeats the click of the button on its object while that is held, once a frame at most.
class HoldToTriggerButton : public PointerHandler {
public:
    void CheckNeeds() const override { RequireBeside<Button>(Owner(), "for _button"); }

    void OnPress(const Pointer&) override {
        _holdingTime = 0;
        _onHold = _button->IsInteractable();
    }

    void OnRelease(const Pointer&) override { _onHold = false; }

private:
    void OnCreate() override { _button = Get<Button>(); }

    void OnFrame() override {
        if (!_onHold || !_button->IsInteractable()) return;
        _holdingTime += Time::Delta();
        if (_holdingTime < _holdDuration) return;
        _holdingTime -= _holdDuration;
        _button->Clicked.Raise();
    }

    float _holdDuration = 0.15f;
    Handle<Button> _button;
    bool _onHold = false;
    float _holdingTime = 0;

    BOOST_DESCRIBE_CLASS(HoldToTriggerButton, (PointerHandler), (), (), (_holdDuration, _onHold, _holdingTime))
};

}  // namespace Framework
