#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Engine/Core/Errors.h"

namespace Framework {

/// Walks a list whose owner counts its changes. The first step after a change throws OperationError.
/// It hands out copies, so that a change cannot take an item away from the code that is looking at it.
template <class T>
class GuardedIterator {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    GuardedIterator(const std::vector<T>& items, const std::uint64_t& changes)
        : _items(&items), _changes(&changes), _sizeAtStart(items.size()), _changesAtStart(changes) {}

    T operator*() const {
        RequireUnchanged();
        return (*_items)[_index];
    }

    GuardedIterator& operator++() {
        RequireUnchanged();
        ++_index;
        return *this;
    }

    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return _index == _sizeAtStart; }

private:
    void RequireUnchanged() const {
        if (*_changes != _changesAtStart || _items->size() != _sizeAtStart) {
            throw OperationError("The list was changed during a walk over its items.");
        }
    }

    const std::vector<T>* _items;
    const std::uint64_t* _changes;
    std::size_t _sizeAtStart;
    std::uint64_t _changesAtStart;
    std::size_t _index = 0;
};

}  // namespace Framework
