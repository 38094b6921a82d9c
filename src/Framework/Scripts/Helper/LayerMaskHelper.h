#pragma once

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

}  // namespace Framework::LayerMaskHelper
