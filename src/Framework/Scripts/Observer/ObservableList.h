#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Types/Describe.h"
#include "Framework/Scripts/Extensions/GuardedIterator.h"
#include "Framework/Scripts/Extensions/IListExtension.h"
#include "Framework/Scripts/Observer/ChangeEvent.h"

namespace Framework {

/// A list that tells its subscribers of every changing call, even of one that found nothing to change.
/// The storage is shared with whoever supplied it, and what they change directly raises nothing.
/// A wrong index throws IndexError and changes nothing.
template <class T>
class ObservableList {
public:
    using List = std::shared_ptr<std::vector<T>>;
    using View = std::shared_ptr<const std::vector<T>>;

    /// Raised after the change, with the current state and the items concerned. Handlers may keep both.
    ChangeEvent<View, List> OnListChanged;

    ObservableList() = default;
    explicit ObservableList(List initList) { SetListWithoutNotify(std::move(initList)); }

    decltype(auto) operator[](int index) const { return *IListExtension::ElementAt(std::as_const(*_list), index); }
    int Count() const { return IListExtension::CountOf(*_list); }
    View ReadOnlyList() const { return _list; }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& item) const { return IListExtension::IndexOf(*_list, item); }

    /// Throws OperationError when the action changes the list.
    void ForEach(std::invocable<const T&> auto action) const {
        const View storage = _list;
        for (GuardedIterator item(*storage, _changes); item != std::default_sentinel; ++item) action(*item);
    }

    /// Does nothing when the value equals the item that is there.
    void Set(int index, T value) {
        if (!IsChange<T>((*this)[index], value)) return;
        (*_list)[index] = value;
        ++_changes;
        NotifyOf(value);
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(std::ranges::input_range auto&& collection) { InsertRange(Count(), collection); }

    void Insert(int index, T item) {
        _list->insert(IListExtension::PositionAt(*_list, index), item);
        ++_changes;
        NotifyOf(item);
    }

    /// Walks the collection a second time to report it.
    void InsertRange(int index, std::ranges::input_range auto&& collection) {
        const auto position = IListExtension::PositionAt(*_list, index);
        const std::vector<T> items = Collect(collection);  // The collection may be the storage itself.
        _list->insert(position, items.begin(), items.end());
        _changes += items.size();
        Notify(collection);
    }

    /// Removes the first equal item. An absent item is reported all the same.
    void Remmove(T item) {
        EraseFirst(item);
        NotifyOf(item);
    }

    void RemoveAt(int index) {
        const T item = (*this)[index];
        Erase(index, 1);
        NotifyOf(item);
    }

    void RemoveRange(int index, int count) {
        const auto first = IListExtension::PositionAt(*_list, index);
        if (count < 0 || count > Count() - index) throw IndexError("The range does not lie inside the list.");
        const std::vector<T> removed(first, first + count);
        Erase(index, count);
        Notify(removed);
    }

    /// For each item that matches, the first item equal to it is removed.
    void RemoveAll(std::predicate<const T&> auto predicate) {
        std::vector<T> removed;
        for (const T& item : std::vector<T>(*_list)) {
            if (!predicate(item)) continue;
            EraseFirst(item);
            removed.push_back(item);
        }
        Notify(removed);
    }

    void Clear() { RemoveRange(0, Count()); }

    /// Reports the previous storage itself as the items concerned.
    void ForceSetList(List list) {
        const List previous = _list;
        SetListWithoutNotify(std::move(list));
        OnListChanged.Raise(_list, previous);
    }

    void SetListWithoutNotify(List list) {
        if (!list) throw ArgumentError("An observable list needs a storage list.");
        _list = std::move(list);
        ++_changes;
    }

private:
    void Erase(int index, int count) {
        _list->erase(_list->begin() + index, _list->begin() + index + count);
        _changes += count;
    }

    void EraseFirst(const T& item) {
        if (const int index = IndexOf(item); index >= 0) Erase(index, 1);
    }

    void NotifyOf(const T& item) const { Notify(std::span(&item, 1)); }

    void Notify(std::ranges::input_range auto&& items) const {
        if (!OnListChanged.IsEmpty()) OnListChanged.Raise(_list, std::make_shared<std::vector<T>>(Collect(items)));
    }

    static std::vector<T> Collect(std::ranges::input_range auto&& items) {
        std::vector<T> copy;
        std::ranges::copy(items, std::back_inserter(copy));
        return copy;
    }

    List _list = std::make_shared<std::vector<T>>();
    std::uint64_t _changes = 0;

    BOOST_DESCRIBE_CLASS(ObservableList, (), (), (), ())
};

}  // namespace Framework
