#pragma once

#include <cstddef>
#include <cstdint>

/// Asks the processor to start loading the `bytes` of memory at `address`, which are about to be read. A walk over
/// thousands of objects scattered over the heap otherwise waits for memory at every one of them; asked a few objects
/// ahead, those loads overlap with the work on the objects before. It never faults, whatever the address.
inline void Prefetch(const void* address, std::size_t bytes = 1) {
    constexpr std::uintptr_t k_LineBytes = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::uintptr_t line = start & ~(k_LineBytes - 1); line < start + bytes; line += k_LineBytes) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}
