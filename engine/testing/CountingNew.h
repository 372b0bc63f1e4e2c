#pragma once

// Replaces the global operator new and delete with versions that count the allocations made on
// the calling thread while counting is on. Include it in exactly one source file of a test or
// benchmark program: the replacements are program-wide. The address sanitizer keeps its own
// allocator (a second one would pair its allocations with the wrong release), so there nothing
// is replaced and VD_COUNTING_NEW is 0.

#include <cstdlib>
#include <functional>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VD_COUNTING_NEW 0
#else
#define VD_COUNTING_NEW 1
#endif

namespace engine::testkit {
namespace counting_new {
inline thread_local bool sCounting = false;
inline thread_local long sNews = 0;

[[maybe_unused]] inline void* Allocate(std::size_t n) {
    if (sCounting) ++sNews;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace counting_new

// How many allocations `work` made on this thread.
inline long CountNews(const std::function<void()>& work) {
    counting_new::sNews = 0;
    counting_new::sCounting = true;
    work();
    counting_new::sCounting = false;
    return counting_new::sNews;
}
}  // namespace engine::testkit

#if VD_COUNTING_NEW
void* operator new(std::size_t n) { return engine::testkit::counting_new::Allocate(n); }
void* operator new[](std::size_t n) { return engine::testkit::counting_new::Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
