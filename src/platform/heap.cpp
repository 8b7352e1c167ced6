/*
 * Measures the C library's heap and returns its free memory.
 */
#include "platform/heap.h"

#include <malloc.h>

namespace platform {

std::size_t HeapBytesInUse() {
    const auto heap = mallinfo2();
    // Large blocks mapped on their own are counted only in hblkhd.
    return heap.uordblks + heap.hblkhd;
}

void ReturnFreeHeapToSystem() {
    malloc_trim(0);
}

}  // namespace platform
