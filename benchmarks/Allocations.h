#pragma once

#include <cstdint>

/// Counts the heap allocations of the calling thread. This program replaces the global operator new to do so.
class Allocations {
public:
    /// How many times this thread has allocated since it started.
    static std::uint64_t OnThisThread();
};
