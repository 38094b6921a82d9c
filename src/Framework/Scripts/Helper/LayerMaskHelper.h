#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Core/LayerMask.h"

namespace Framework::LayerMaskHelper {

/// A name that no layer has counts as layer 31.
inline LayerMask NamesToMask(const std::vector<std::string>& layerNames) {
    LayerMask mask;
    for (const std::string& name : layerNames) mask.value |= LayerMask::Of(LayerMask::LayerOf(name)).value;
    return mask;
}

/// Each number is taken modulo 32.
inline LayerMask LayerNumbersToMask(const std::vector<int>& layerNumbers) {
    LayerMask mask;
    for (const int number : layerNumbers) mask.value |= LayerMask::Of(number).value;
    return mask;
}

inline LayerMask Create(std::initializer_list<std::string> layerNames) {
    return NamesToMask(layerNames);
}

inline LayerMask Create(std::initializer_list<int> layerNumbers) {
    return LayerNumbersToMask(layerNumbers);
}

}  // namespace Framework::LayerMaskHelper
