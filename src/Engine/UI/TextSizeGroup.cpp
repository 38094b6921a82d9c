/*
 * Takes the smallest fitting size and hands it to every label. FittingSize ignores limits set
 * earlier, so the shared size can also grow again.
 */
#include "Engine/UI/TextSizeGroup.h"

#include <algorithm>
#include <limits>

void TextSizeGroup::OnLayout() {
    float shared = std::numeric_limits<float>::infinity();
    for (const Handle<Text>& label : _labels) {
        if (label) shared = std::min(shared, label->FittingSize());
    }
    for (const Handle<Text>& label : _labels) {
        if (label) label->SetLargestSize(shared);
    }
}
