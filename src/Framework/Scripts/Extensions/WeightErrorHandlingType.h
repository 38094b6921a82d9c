#pragma once

#include <algorithm>

#include "Engine/Core/Errors.h"

namespace Framework {

/// What a weighted list does with a weight below 1.
enum class WeightErrorHandlingType { SetWeightToOne, ThrowExceptionOnAdd };

inline int FixWeightSetToOne(int weight) {
    return std::max(weight, 1);
}

inline int FixWeightExceptionOnAdd(int weight) {
    if (weight < 1) throw ArgumentError("Weight cannot be non-positive");
    return weight;
}

}  // namespace Framework
