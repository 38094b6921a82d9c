#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Framework/Scripts/Extensions/RandomSource.h"

namespace Framework {

/// Draws an index in proportion to its weight in constant time: the alias method, in exact integer arithmetic.
/// Every index has a column as high as the total weight, whose foot is its own and whose top belongs to its alias.
class AliasTable {
public:
    AliasTable() = default;
    /// Throws ArgumentError when the total does not fit 32 bits.
    explicit AliasTable(std::span<const int> weights);

    /// Throws ArgumentError when the weight does not fit 32 bits.
    static int Narrow(std::int64_t weight);

    /// Draws the column and then, unless all weights are equal, the height in it. The table must not be empty.
    int Draw(RandomSource& random) const;

    int TotalWeight() const { return _totalWeight; }
    int MinWeight() const { return _minWeight; }
    int MaxWeight() const { return _maxWeight; }

private:
    void FillColumns(std::span<const int> weights);

    std::vector<std::int64_t> _probabilities;
    std::vector<int> _alias;
    int _totalWeight = 0;
    bool _areAllProbabilitiesIdentical = false;
    int _minWeight = 0;
    int _maxWeight = 0;
};

}  // namespace Framework
