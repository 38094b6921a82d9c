#pragma once

#include "Engine/Assets/References.h"
#include "Engine/UI/Button.h"

namespace Framework {

/// Gives the button on its object another scale while a finger is pressed and over it.
class HoldToScaleButton : public PointerHandler {
public:
    void CheckNeeds() const override { RequireBeside<Button>(Owner(), "for _button"); }

    void OnPress(const Pointer&) override {
        _onHold = _button->IsInteractable();
        ScaleIfHeld(_scaleValue);
    }

    void OnEnter(const Pointer&) override { ScaleIfHeld(_scaleValue); }
    void OnExit(const Pointer&) override { ScaleIfHeld(_baseScale); }
    void OnRelease(const Pointer&) override { EndHold(); }

private:
    void OnCreate() override {
        if (!_scaleTarget) _scaleTarget = &GetTransform();
        _baseScale = GetTransform().LocalScale();
        _button = Get<Button>();
    }

    void OnDisable() override { EndHold(); }

    void ScaleIfHeld(Vec3 scale) {
        if (_onHold) GetTransform().SetLocalScale(scale);
    }

    void EndHold() {
        _onHold = false;
        GetTransform().SetLocalScale(_baseScale);
    }

    OptionalHandle<Transform> _scaleTarget;  ///< Scenes may name one, but it is always the button that is scaled.
    Vec3 _scaleValue{1.2f};
    Vec3 _baseScale{1};
    bool _onHold = false;
    Handle<Button> _button;

    BOOST_DESCRIBE_CLASS(HoldToScaleButton, (PointerHandler), (), (), (_scaleTarget, _scaleValue, _baseScale, _onHold))
};

}  // namespace Framework
