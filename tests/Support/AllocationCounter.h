#pragma once
// Counts the heap allocations made through operator new in the program that
// links it, which replaces the global operator new for the purpose. A measured
// frame reads the count before and after.
#include <cstdint>

namespace allocations {

// Allocations made so far, on any thread.
std::uint64_t count();

}  // namespace allocations
