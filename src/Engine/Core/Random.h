#pragma once

#include <cstdint>

/// The game's random numbers. The host seeds them, so that a headless run repeats exactly.
namespace Random {

void Seed(std::uint32_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

/// From `min` to `max`, both included.
float Range(float min, float max);

}  // namespace Random
