/*
 * Builds the table once, in the constructor, so that a draw needs at most two random numbers and
 * one comparison. Equal weights skip the filling, and a draw then returns its column without
 * reading the heights, which are still zero.
 */
#include "Framework/Scripts/Extensions/AliasTable.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Framework {
namespace {

int TakeLast(std::vector<int>& indexes) {
    const int last = indexes.back();
    indexes.pop_back();
    return last;
}

}  // namespace

AliasTable::AliasTable(std::span<const int> weights)
    : _probabilities(weights.size()),
      _alias(weights.size()),
      _totalWeight(Narrow(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}))) {
    // The minimum of an empty range is undefined, so without weights both bounds keep their zero.
    if (!weights.empty()) {
        _minWeight = std::ranges::min(weights);
        _maxWeight = std::ranges::max(weights);
    }
    _areAllProbabilitiesIdentical = _minWeight == _maxWeight;
    if (!_areAllProbabilitiesIdentical) FillColumns(weights);
}

int AliasTable::Narrow(std::int64_t weight) {
    if (!std::in_range<int>(weight)) throw ArgumentError("The total weight must fit 32 bits.");
    return static_cast<int>(weight);
}

int AliasTable::Draw(RandomSource& random) const {
    const int column = random.Below(static_cast<int>(_alias.size()));
    if (_areAllProbabilitiesIdentical) return column;
    return random.Below(_totalWeight) < _probabilities[column] ? column : _alias[column];
}

// Each short column is topped up from a tall one. The arithmetic is exact, so those left over are exactly full.
void AliasTable::FillColumns(std::span<const int> weights) {
    std::vector<int> small;
    std::vector<int> large;
    const auto sort = [&](int index) { (_probabilities[index] < _totalWeight ? small : large).push_back(index); };
    for (int index = 0; index < std::ssize(weights); ++index) {
        // Scaling by the count makes the average height equal the total weight. Widening to 64
        // bits comes before the product, which may not fit 32.
        _probabilities[index] = std::int64_t{weights[index]} * std::ssize(weights);
        sort(index);
    }
    // Weights 1 and 3 have the total 4 and start at heights 2 and 6. Column 0 takes 2 from column
    // 1, leaving 4 and 4, so index 0 is drawn with chance 1/2 * 2/4 = 1/4.
    while (!small.empty() && !large.empty()) {
        const int taker = TakeLast(small);
        const int giver = _alias[taker] = TakeLast(large);
        _probabilities[giver] -= _totalWeight - _probabilities[taker];
        // The giver may have dropped below the total, and then needs topping up itself.
        sort(giver);
    }
}

}  // namespace Framework
