#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <ranges>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "Framework/Scripts/Extensions/IListExtension.h"
#include "_Game/Scripts/Utility/ShuffledSequence.h"

/// Chance tests, shuffles and random picks.
namespace FrameWorkUtility {

/// True with the probability `target`.
inline bool GetRating(float target) {
    return Random::Range(0.f, 1.f) <= target;
}

template <class List>
concept WritableList = Framework::IndexedList<List> && std::permutable<std::ranges::iterator_t<List>>;

/// Shuffles the list in place, with a generator of its own.
template <WritableList List>
void Shuffle(List& list) {
    std::mt19937_64 generator(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int left = Framework::IListExtension::CountOf(list); left > 1; --left) {
        Framework::IListExtension::Swap(list, std::uniform_int_distribution(0, left - 1)(generator), left - 1);
    }
}

/// Any other sequence, a constant or a temporary list included, is left alone and read in a new order on every pass.
template <std::ranges::viewable_range Source>
requires(!(std::is_lvalue_reference_v<Source> && WritableList<Source>)) [[nodiscard]] auto Shuffle(Source&& source) {
    return ShuffledSequence(std::views::all(std::forward<Source>(source)), SIZE_MAX);
}

/// Up to `count` elements from different positions, picked anew on every pass.
template <std::ranges::viewable_range Source>
[[nodiscard]] auto PickRandom(Source&& source, int count) {
    return ShuffledSequence(std::views::all(std::forward<Source>(source)), std::max(count, 0));
}

/// Throws OperationError when the source is empty.
template <std::ranges::viewable_range Source>
std::ranges::range_value_t<Source> PickRandom(Source&& source) {
    for (const auto& element : PickRandom(std::forward<Source>(source), 1)) return element;
    throw OperationError("The sequence has no elements.");
}

}  // namespace FrameWorkUtility
