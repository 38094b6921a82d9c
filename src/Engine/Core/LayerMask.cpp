/*
 * Looks up layer names and numbers in one small table. Names must match exactly, including case.
 */
#include "Engine/Core/LayerMask.h"

#include <algorithm>
#include <array>

namespace {

struct NamedLayer {
    int number;
    std::string_view name;
};

constexpr std::array kLayers = {NamedLayer{0, "Default"}, NamedLayer{5, "UI"}};

}  // namespace

// Test for -1 before passing the result to Of(), which would turn it into layer 31.
int LayerMask::LayerOf(std::string_view name) {
    const auto found = std::ranges::find(kLayers, name, &NamedLayer::name);
    return found == kLayers.end() ? -1 : found->number;
}

std::string_view LayerMask::NameOf(int layer) {
    const auto found = std::ranges::find(kLayers, layer, &NamedLayer::number);
    return found == kLayers.end() ? std::string_view() : found->name;
}
