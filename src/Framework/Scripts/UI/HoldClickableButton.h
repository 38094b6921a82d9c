#pragma once

#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Input/PointerHandler.h"

namespace Framework {

/// Tells a click from a hold. Every press raises exactly one of the two events.
class HoldClickableButton : public PointerHandler {
public:
    Event<> OnClicked;
    /// While the finger is still down.
    Event<> OnHoldClicked;

    void OnPress(const Pointer&) override {
        _isHoldingButton = true;
        _elapsedTime = 0;
    }

    void OnRelease(const Pointer&) override {
        if (std::exchange(_isHoldingButton, false)) OnClicked.Raise();
    }

private:
    void OnFrame() override {
        if (!_isHoldingButton) return;
        _elapsedTime += Time::Delta();
        if (_elapsedTime <= _holdDuration) return;
        _isHoldingButton = false;
        OnHoldClicked.Raise();
    }

    float _holdDuration = 0;
    bool _isHoldingButton = false;
    float _elapsedTime = 0;

    BOOST_DESCRIBE_CLASS(HoldClickableButton, (PointerHandler), (OnClicked, OnHoldClicked), (),
                         (_holdDuration, _isHoldingButton, _elapsedTime))
};

}  // namespace Framework
