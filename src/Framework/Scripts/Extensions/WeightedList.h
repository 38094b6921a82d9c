#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Framework/Scripts/Extensions/AliasTable.h"
#include "Framework/Scripts/Extensions/GuardedIterator.h"
#include "Framework/Scripts/Extensions/IListExtension.h"
#include "Framework/Scripts/Extensions/ItemText.h"
#include "Framework/Scripts/Extensions/RandomSource.h"
#include "Framework/Scripts/Extensions/WeightErrorHandlingType.h"
#include "Framework/Scripts/Extensions/WeightedListItem.h"

namespace Framework {

/// Items that are drawn in proportion to their weights. A draw takes constant time and a change linear time.
/// A call that names an item acts on the first equal one. An absent item or a wrong index throws IndexError; a refused
/// weight or a total beyond 32 bits throws ArgumentError. A refused call changes nothing.
template <class T>
class WeightedList {
public:
    using ListItems = std::vector<WeightedListItem<T>>;

    /// Without a random source the list makes one of its own.
    explicit WeightedList(std::shared_ptr<RandomSource> rand = nullptr)
        : _rand(rand ? std::move(rand) : std::make_shared<RandomSource>()) {}

    /// Stores the weights as they are, even those below 1.
    explicit WeightedList(const ListItems& listItems, std::shared_ptr<RandomSource> rand = nullptr)
        : WeightedList(std::move(rand)) {
        Append(listItems, [](int weight) { return weight; });
    }

    /// Applies to the weights that later calls bring.
    WeightErrorHandlingType BadWeightErrorHandling() const { return _badWeightErrorHandling; }
    void SetBadWeightErrorHandling(WeightErrorHandlingType handling) { _badWeightErrorHandling = handling; }

    int TotalWeight() const { return _table.TotalWeight(); }
    int MinWeight() const { return _table.MinWeight(); }
    int MaxWeight() const { return _table.MaxWeight(); }
    int Count() const { return IListExtension::CountOf(_list); }
    const std::vector<T>& Items() const { return _list; }
    decltype(auto) operator[](int index) const { return *IListExtension::ElementAt(_list, index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const { return IListExtension::IndexOf(_list, item); }
    int GetWeightOf(const T& item) const { return GetWeightAtIndex(IndexOf(item)); }
    int GetWeightAtIndex(int index) const { return *IListExtension::ElementAt(_weights, index); }

    GuardedIterator<T> begin() const { return {_list, _changes}; }
    std::default_sentinel_t end() const { return {}; }

    /// One weighted draw; the default value when the list is empty.
    T Next() const { return _list.empty() ? T() : _list[_table.Draw(*_rand)]; }

    void Add(T item, int weight) { Insert(Count(), std::move(item), weight); }

    void Add(const ListItems& listItems) {
        Append(listItems, [this](int weight) { return FixWeight(weight); });
    }

    void Insert(int index, T item, int weight) {
        std::vector<int> weights = _weights;
        weights.insert(IListExtension::PositionAt(weights, index), FixWeight(weight));
        Recalculate(std::move(weights));
        _list.insert(_list.begin() + index, std::move(item));
    }

    void Clear() {
        Recalculate({});
        _list.clear();
    }

    void Remove(const T& item) { RemoveAt(IndexOf(item)); }

    void RemoveAt(int index) {
        std::vector<int> weights = _weights;
        weights.erase(IListExtension::ElementAt(weights, index));
        Recalculate(std::move(weights));
        _list.erase(_list.begin() + index);
    }

    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(IndexOf(item), newWeight); }

    void SetWeightAtIndex(int index, int newWeight) {
        const int weight = FixWeight(newWeight);
        std::vector<int> weights = _weights;
        *IListExtension::ElementAt(weights, index) = weight;
        Recalculate(std::move(weights));
    }

    void AddWeightToAll(int weight) { ShiftWeights(weight); }
    void SubtractWeightFromAll(int weight) { ShiftWeights(-std::int64_t{weight}); }

    void SetWeightOfAll(int weight) {
        if (weight < 1 && RefusesBadWeights()) throw ArgumentError("Weight cannot be non-positive.");
        Recalculate(std::vector(_weights.size(), FixWeight(weight)));
    }

    std::string ToString() const {
        std::vector<std::string> entries;
        for (int i = 0; i < Count(); ++i) entries.push_back(fmt::format("{}:{}", ItemText::Of(_list[i]), _weights[i]));
        return fmt::format("WeightedList<{}>: TotalWeight:{}, Min:{}, Max:{}, Count:{}, {{{}}}",
                           ItemText::SimpleTypeName<T>(), TotalWeight(), MinWeight(), MaxWeight(), Count(),
                           fmt::join(entries, ", "));
    }

private:
    bool RefusesBadWeights() const { return _badWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd; }

    int FixWeight(int weight) const {
        return RefusesBadWeights() ? FixWeightExceptionOnAdd(weight) : FixWeightSetToOne(weight);
    }

    template <class Rule>
    void Append(const ListItems& listItems, Rule rule) {
        std::vector<int> weights = _weights;
        for (const auto& entry : listItems) weights.push_back(rule(entry._weight));
        Recalculate(std::move(weights));
        for (const auto& entry : listItems) _list.push_back(entry._item);
    }

    void ShiftWeights(std::int64_t amount) {
        if (MinWeight() + amount < 1 && RefusesBadWeights()) {
            throw ArgumentError(fmt::format(
                "Subtracting {} from all items would set weight to non-positive for at least one element.", -amount));
        }
        std::vector<int> weights = _weights;
        for (int& weight : weights) weight = AliasTable::Narrow(std::max<std::int64_t>(weight + amount, 1));
        Recalculate(std::move(weights));
    }

    /// Takes the weights over, unless their table cannot be built.
    void Recalculate(std::vector<int> weights) {
        _table = AliasTable(weights);
        _weights = std::move(weights);
        ++_changes;
    }

    WeightErrorHandlingType _badWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;
    std::vector<T> _list;
    std::vector<int> _weights;
    AliasTable _table;
    std::shared_ptr<RandomSource> _rand;
    std::uint64_t _changes = 0;
};

}  // namespace Framework
