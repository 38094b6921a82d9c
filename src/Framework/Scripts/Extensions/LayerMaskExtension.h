#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/LayerMask.h"

namespace Framework::LayerMaskExtension {

/// Reads the mask's value as a layer number, and gives that layer's bit.
std::int32_t GetRaycastValue(LayerMask mask);

bool Contains(LayerMask mask, int layer);
LayerMask Inverse(LayerMask original);
LayerMask AddToMask(LayerMask original, const std::vector<std::string>& layerNames);
LayerMask RemoveFromMask(LayerMask original, const std::vector<std::string>& layerNames);

/// In ascending order of layer. A layer without a name is skipped.
std::vector<std::string> MaskToNames(LayerMask original);
std::vector<int> MaskToNumbers(LayerMask original);
std::string MaskToString(LayerMask original, std::string_view delimiter = ", ");

}  // namespace Framework::LayerMaskExtension
