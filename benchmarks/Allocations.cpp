// Every form of the global operator new counts once and then allocates as the standard library would.

#include "benchmarks/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock, and allocations made by other threads stay out of a
// caller's difference. The constant initial value makes it usable by allocations that run before
// main.
thread_local std::uint64_t t_Count = 0;

void* Allocate(std::size_t size) {
    ++t_Count;
    // malloc may answer a request for 0 bytes with null, which would count as failure here and
    // throw, so such a request asks for 1 byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++t_Count;
    // The rounding below turns 20 bytes at alignment 16 into (20 + 15) / 16 * 16 = 32.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t Allocations::OnThisThread() {
    return t_Count;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Counts for itself instead of calling Allocate, whose exception would end the program in a
// noexcept function; failure gives null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_Count;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++t_Count;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

// free matches both malloc and aligned_alloc, so every form of delete can ignore size and
// alignment. The count stays as it is: it tells allocations made, not blocks alive.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
