#pragma once

#include "Framework/Scripts/UI/Joystick.h"

namespace Framework {

/// A stick that is shown only while it is held, where the finger landed.
class FloatingJoystick : public Joystick {
public:
    void OnPress(const Pointer& pointer) override {
        _background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
        _background->Owner().SetActive(true);
        Joystick::OnPress(pointer);
    }

    void OnRelease(const Pointer& pointer) override {
        _background->Owner().SetActive(false);
        Joystick::OnRelease(pointer);
    }

protected:
    void OnFirstFrame() override {
        Joystick::OnFirstFrame();
        _background->Owner().SetActive(false);
    }

private:
    BOOST_DESCRIBE_CLASS(FloatingJoystick, (Joystick), (), (), ())
};

}  // namespace Framework
