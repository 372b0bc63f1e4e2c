#pragma once

// Replaces the global operator new and delete with versions that count the allocations made on
// the calling thread while counting is on. Include it in exactly one source file of a test or
// benchmark program: the replacements are program-wide. The address sanitizer keeps its own
// allocator (a second one would pair its allocations with the wrong release), so there nothing
// is replaced and VD_COUNTING_NEW is 0.

#include <cstdlib>
#include <new>

#include "engine/testing/AllocationCount.h"

#if defined(__SANITIZE_ADDRESS__)
#define VD_COUNTING_NEW 0
#else
#define VD_COUNTING_NEW 1
#endif

namespace engine::testkit::counting_new {
[[maybe_unused]] inline void* Allocate(std::size_t n) {
    if (sCounting) ++sNews;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
#if VD_COUNTING_NEW
[[maybe_unused]] static const bool sReplacing = (sReplaced = true);
#endif
}  // namespace engine::testkit::counting_new

#if VD_COUNTING_NEW
void* operator new(std::size_t n) { return engine::testkit::counting_new::Allocate(n); }
void* operator new[](std::size_t n) { return engine::testkit::counting_new::Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
