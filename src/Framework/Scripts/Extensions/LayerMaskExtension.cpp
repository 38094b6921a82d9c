/*
 * Treats a mask as a set of layers, one bit each, and converts it to and from names. The functions
 * return new values and leave the given mask alone. Text is built in steps: numbers from the bits,
 * names from the numbers, then one joined string.
 */
#include "Framework/Scripts/Extensions/LayerMaskExtension.h"

#include <fmt/format.h>

#include "Framework/Scripts/Helper/LayerMaskHelper.h"

namespace Framework::LayerMaskExtension {

std::int32_t GetRaycastValue(LayerMask mask) {
    // A value of 3 is taken as layer 3 and gives 8, not the mask of layers 0 and 1.
    return LayerMask::Of(mask.value).value;
}

bool Contains(LayerMask mask, int layer) {
    return (mask.value & LayerMask::Of(layer).value) != 0;
}

LayerMask Inverse(LayerMask original) {
    // Flips all the bits, including those of layers that have no name.
    return {~original.value};
}

LayerMask AddToMask(LayerMask original, const std::vector<std::string>& layerNames) {
    return {original.value | LayerMaskHelper::NamesToMask(layerNames).value};
}

LayerMask RemoveFromMask(LayerMask original, const std::vector<std::string>& layerNames) {
    // Clears just the named bits, so naming a layer that is not in the mask changes nothing.
    return {original.value & ~LayerMaskHelper::NamesToMask(layerNames).value};
}

std::vector<std::string> MaskToNames(LayerMask original) {
    std::vector<std::string> names;
    for (const int layer : MaskToNumbers(original)) {
        if (const std::string_view name = LayerMask::NameOf(layer); !name.empty()) names.emplace_back(name);
    }
    return names;
}

std::vector<int> MaskToNumbers(LayerMask original) {
    std::vector<int> layers;
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        // A mask of 5 gives layers 0 and 2.
        if (Contains(original, layer)) layers.push_back(layer);
    }
    return layers;
}

std::string MaskToString(LayerMask original, std::string_view delimiter) {
    // Unnamed layers are missing from the text, so an empty string does not prove that the mask is
    // empty.
    return fmt::to_string(fmt::join(MaskToNames(original), delimiter));
}

}  // namespace Framework::LayerMaskExtension
