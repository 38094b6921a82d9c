#pragma once

#include "Engine/Input/PointerHandler.h"
#include "Engine/UI/Image.h"

/// Raises Clicked for a tap. It sinks in while it is pressed, and is dimmed while it is disabled.
class Button : public PointerHandler {
public:
    Event<> Clicked;

    /// Its own switch. A canvas group above it can disable it too.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The image on the same object.
    Handle<Image> GetImage() const { return Get<Image>(); }

    void OnPress(const Pointer&) override { ++_fingersDown; }
    void OnRelease(const Pointer&) override { --_fingersDown; }
    void OnClick(const Pointer&) override;
    void Style(Brush& brush, const Rect& rect) const override;

protected:
    bool IsUsable() const;

private:
    bool _interactable = true;
    float _pressedScale = 0.95f;
    int _fingersDown = 0;

    BOOST_DESCRIBE_CLASS(Button, (PointerHandler), (Clicked, SetInteractable), (), (_interactable, _pressedScale))
};

/// A button that switches between on and off.
class Toggle : public Button {
public:
    Event<bool> Changed;

    bool IsOn() const { return _isOn; }
    /// Raises Changed when the state changes.
    void SetIsOn(bool isOn);

    void OnClick(const Pointer& pointer) override;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool _isOn = false;
    OptionalHandle<SceneObject> _mark;  ///< Shown while it is on.

    BOOST_DESCRIBE_CLASS(Toggle, (Button), (Changed, SetIsOn), (), (_isOn, _mark))
};
