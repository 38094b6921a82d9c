#pragma once

#include <vector>

#include "Engine/UI/Text.h"

/// Sets its labels at one size: the largest at which each of them fits, so that none shrinks alone.
class TextSizeGroup : public Component {
private:
    void OnLayout() override;

    std::vector<Handle<Text>> _labels;

    BOOST_DESCRIBE_CLASS(TextSizeGroup, (Component), (), (), (_labels))
};
