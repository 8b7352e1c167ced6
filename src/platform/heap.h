#pragma once

#include <cstddef>

namespace platform {

std::size_t HeapBytesInUse();
// The allocator keeps what the program frees; this hands it back.
void ReturnFreeHeapToSystem();

}  // namespace platform
