#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

namespace Framework {

/// A sequence with a count, whose elements are reached by index.
template <class List>
concept IndexedList = std::ranges::random_access_range<List> && std::ranges::sized_range<List>;

/// Tests, random picks and shuffles of lists. The draws come from the game's random numbers.
namespace IListExtension {

int CountOf(const IndexedList auto& list) {
    return static_cast<int>(std::ranges::size(list));
}

bool IsNull(const IndexedList auto* list) {
    return list == nullptr;
}

bool IsEmpty(const IndexedList auto& list) {
    return std::ranges::empty(list);
}

bool IsNullOrEmpty(const IndexedList auto* list) {
    return IsNull(list) || IsEmpty(*list);
}

bool IsIndexOutOfList(const IndexedList auto& list, int index) {
    return index < 0 || index >= CountOf(list);
}

/// The iterator of an element. Throws IndexError when the list has none at that index.
auto ElementAt(IndexedList auto& list, int index) {
    if (IsIndexOutOfList(list, index)) throw IndexError("The list has no item " + std::to_string(index) + ".");
    return std::ranges::begin(list) + index;
}

/// The iterator of an element, or the list's end when the index is its count. Throws IndexError otherwise.
auto PositionAt(IndexedList auto& list, int index) {
    return index == CountOf(list) ? std::ranges::begin(list) + index : ElementAt(list, index);
}

/// The index of the first equal element, or -1.
template <IndexedList List>
int IndexOf(const List& list, const std::ranges::range_value_t<List>& item) {
    const auto found = std::find(std::ranges::begin(list), std::ranges::end(list), item);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(found - std::ranges::begin(list));
}

template <IndexedList List>
std::ranges::range_value_t<List> RandomItem(const List& list) {
    if (IsEmpty(list)) throw IndexError("Cannot select a random item from an empty list");
    return *ElementAt(list, Random::Range(0, CountOf(list)));
}

/// Takes a random element out of a list that can shrink.
template <IndexedList List>
std::ranges::range_value_t<List> RemoveRandom(List& list) {
    if (IsEmpty(list)) throw IndexError("Cannot remove a random item from an empty list");
    const auto chosen = ElementAt(list, Random::Range(0, CountOf(list)));
    std::ranges::range_value_t<List> item = std::move(*chosen);
    list.erase(chosen);
    return item;
}

void Swap(IndexedList auto& list, int i, int j) {
    std::ranges::iter_swap(ElementAt(list, i), ElementAt(list, j));
}

/// Every order is equally likely.
void Shuffle(IndexedList auto& list) {
    for (int i = 0; i < CountOf(list); ++i) Swap(list, i, Random::Range(i, CountOf(list)));
}

}  // namespace IListExtension
}  // namespace Framework
