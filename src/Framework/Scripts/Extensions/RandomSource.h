#pragma once

#include <cstdint>
#include <random>

#include "Engine/Core/Errors.h"

namespace Framework {

/// Uniform integers from a generator that is independent of the game's. Equal seeds give equal draws.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = std::random_device()()) : _generator(seed) {}
    virtual ~RandomSource() = default;

    /// From 0 up to but not including `limit`, and 0 when that is 0. Throws ArgumentError when it is negative.
    virtual int Below(int limit) {
        if (limit < 0) throw ArgumentError("The limit of a draw cannot be negative.");
        return limit == 0 ? 0 : std::uniform_int_distribution(0, limit - 1)(_generator);
    }

private:
    std::mt19937 _generator;
};

}  // namespace Framework
