#pragma once

#include <algorithm>
#include <cmath>

/// The waits between the tries of a load that keeps failing.
namespace BackOff {

inline constexpr int kAdDoublings = 6;
inline constexpr int kNativeAdDoublings = 3;

/// Counts a failure and gives the seconds to wait: 2, 4, 8 and so on, doubling no more than that many times.
template <class Count>
double AfterFailure(Count& failures, int doublings = kAdDoublings) {
    return std::exp2(std::min<double>(doublings, ++failures));
}

}  // namespace BackOff
