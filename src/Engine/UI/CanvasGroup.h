#pragma once

#include "Engine/UI/Widget.h"

/// Fades an object with everything beneath it, and decides whether pointers hit them or pass through.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }
    /// The buttons in a group that is not interactable are disabled.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Adjust(WidgetState& state, const Rect&) const override {
        state.brush.tint.a *= glm::clamp(_alpha, 0.f, 1.f);
        state.takesPointers &= _blocksPointers;
    }

private:
    float _alpha = 1;
    bool _blocksPointers = true;
    bool _interactable = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (Widget), (SetAlpha, SetBlocksPointers, SetInteractable), (),
                         (_alpha, _blocksPointers, _interactable))
};
