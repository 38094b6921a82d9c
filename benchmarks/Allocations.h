#pragma once

#include <cstdint>

/// Counts the C++ heap allocations of this program, on every thread.
namespace Allocations {

std::uint64_t Count();

}  // namespace Allocations
