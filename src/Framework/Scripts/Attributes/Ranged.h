/*
 * Holds a pair of bounds and maps a fraction onto the span between them, in float even when the
 * bounds are whole numbers.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "Engine/Types/Describe.h"

namespace Framework {

template <class Number>
struct Ranged {
    Number min = 0;
    Number max = 0;

    BOOST_DESCRIBE_CLASS(Ranged, (), (min, max), (), ())
};

using RangedFloat = Ranged<float>;
using RangedInt = Ranged<int>;

namespace RangedExtensions {

template <class Number>
float LerpFromRangeUnclamped(Ranged<Number> ranged, float t) {
    return std::lerp(static_cast<float>(ranged.min), static_cast<float>(ranged.max), t);
}

template <class Number>
float LerpFromRange(Ranged<Number> ranged, float t) {
    // With bounds 10 and 20, a `t` of 1.5 gives 20 here and 25 unclamped.
    return LerpFromRangeUnclamped(ranged, std::clamp(t, 0.f, 1.f));
}

}  // namespace RangedExtensions
}  // namespace Framework
