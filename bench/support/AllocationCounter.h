#pragma once
// Counts heap allocations of the whole program by replacing the global operator new.
// Include it in exactly one .cpp of a benchmark program.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> allocationCount{0};

// Allocations made while `body` runs.
template <class F>
uint64_t CountAllocations(F&& body) {
    uint64_t before = allocationCount.load(std::memory_order_relaxed);
    body();
    return allocationCount.load(std::memory_order_relaxed) - before;
}

}  // namespace bench

void* operator new(std::size_t size) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
