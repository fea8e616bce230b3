#pragma once
// How much memory the program holds, for the meter of the debug builds. Each
// machine's own file answers: the desktop its resident memory, the browser the
// size of its heap.
#include <cstdint>

namespace platform {

// Bytes; 0 when the machine cannot tell.
std::int64_t memoryInUse();

}  // namespace platform
