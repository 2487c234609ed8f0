/*
 * Replaces the process's operator new and delete with versions over malloc and free that count
 * every request and can make one chosen request throw. The throwing forms of new go straight to
 * one function; the nothrow forms go through a wrapper that turns its exception into null. Every
 * form of delete can simply call free, which takes blocks from both malloc and aligned_alloc. The
 * counters are shared by all threads.
 */
#include "allocation/FailingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace ds::testing::allocation {
namespace {

// Requests left up to and including the one to fail; 0 means none is armed. Constant
// initialization makes it ready for allocations made before main.
std::atomic<long> countdown{0};
std::atomic<long> count{0};
std::atomic<bool> failed{false};

void* allocate(std::size_t size, std::size_t alignment) {
    count.fetch_add(1, std::memory_order_relaxed);
    // After failNth(3) two requests pass; the third finds 1, leaves 0 and throws, and later ones
    // pass again.
    if (countdown.load(std::memory_order_relaxed) > 0 && countdown.fetch_sub(1) == 1) {
        failed.store(true);
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would be taken for a failure below.
    if (size == 0) size = 1;
    // aligned_alloc gets a multiple of the alignment: 70 bytes at 64 become 128. The plain forms
    // pass 0 and use malloc.
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    // A real shortage leaves `failed` unset.
    if (!p) throw std::bad_alloc();
    return p;
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void failNth(long n) {
    failed.store(false);
    countdown.store(n);
}
bool hasFailed() { return failed.load(); }
long made() { return count.load(); }
void resetCount() { count.store(0); }

}  // namespace ds::testing::allocation

using ds::testing::allocation::allocate;
using ds::testing::allocation::allocateOrNull;

// Every form of operator new and delete, so that no allocation or release
// bypasses the ones above (the sanitizers' own would see a mismatch).
void* operator new(std::size_t n) { return allocate(n, 0); }
void* operator new[](std::size_t n) { return allocate(n, 0); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocateOrNull(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocateOrNull(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateOrNull(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateOrNull(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
