#pragma once

#include <utility>

namespace Framework {

template <class T>
class WeightedList;

/// An item with its weight, for filling a weighted list in one call.
template <class T>
class WeightedListItem final {
public:
    WeightedListItem(T item, int weight) : _item(std::move(item)), _weight(weight) {}

private:
    friend class WeightedList<T>;

    T _item;
    int _weight;
};

}  // namespace Framework
