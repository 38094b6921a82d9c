/*
 * Whole and fractional draws advance one shared Mersenne Twister, so a result depends on the seed
 * and on every draw made before it.
 */
#include "Engine/Core/Random.h"

#include <cmath>
#include <random>

namespace Random {
namespace {

std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

float Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(static_cast<double>(generator()) / std::mt19937::max()));
}

}  // namespace Random
