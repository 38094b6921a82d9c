#pragma once

#include "Engine/Scene/RectTransform.h"

/// Stacks its active children from the top, centred, and makes its own rectangle as tall as the stack.
class VerticalLayout : public Component {
private:
    void OnLayout() override;

    float _spacing = 0;
    float _paddingTop = 0;
    float _paddingBottom = 0;

    BOOST_DESCRIBE_CLASS(VerticalLayout, (Component), (), (), (_spacing, _paddingTop, _paddingBottom))
};
