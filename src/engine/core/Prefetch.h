#pragma once

#include <cstddef>
#include <cstdint>

/// Asks the processor to start loading the `bytes` of memory at `address`, which are about to be read. A walk over
/// thousands of objects scattered over the heap otherwise waits for memory at every one of them; asked a few objects
/// ahead, those loads overlap with the work on the objects before. It never faults, whatever the address.
///
/// One ask a line's length from the start and one for the last byte reach every line that the bytes touch, whatever
/// their alignment, in a count of asks that a size known when compiling fixes: the walks ask for thousands of objects
/// a frame, and a loop over the lines cost them several times what its asks did.
inline void Prefetch(const void* address, std::size_t bytes = 1) {
    constexpr std::size_t k_LineBytes = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t offset = 0; offset < bytes; offset += k_LineBytes) {
        __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
    }
    if (bytes > 1 && bytes % k_LineBytes != 1) __builtin_prefetch(reinterpret_cast<const void*>(start + bytes - 1));
}
