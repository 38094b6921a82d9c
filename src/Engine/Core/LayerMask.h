#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Types/Describe.h"

/// A set of the 32 layers that scene objects can be on; layer n is bit n.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::int32_t value = 0;

    /// The mask of one layer. The number is taken modulo 32, so -1 is layer 31.
    static constexpr LayerMask Of(int layer) { return {1 << (layer & (kLayerCount - 1))}; }
    /// -1 when no layer has that name.
    static int LayerOf(std::string_view name);
    /// Empty when the layer has no name.
    static std::string_view NameOf(int layer);

    bool operator==(const LayerMask&) const = default;
};

BOOST_DESCRIBE_STRUCT(LayerMask, (), (value))
