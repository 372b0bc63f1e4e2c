#pragma once

// Counts the allocations made on the calling thread while counting is on, in a program that
// replaces operator new with CountingNew.h (included in exactly one of its source files); any
// other source file of that program reads the counts through this header.

#include <functional>

namespace engine::testkit {
namespace counting_new {
inline thread_local bool sCounting = false;
inline thread_local long sNews = 0;
inline bool sReplaced = false;  // set by CountingNew.h where it replaces operator new
}  // namespace counting_new

// Whether this program counts at all (not under the address sanitizer, nor without CountingNew.h).
inline bool CountingNews() { return counting_new::sReplaced; }

// How many allocations `work` made on this thread.
inline long CountNews(const std::function<void()>& work) {
    counting_new::sNews = 0;
    counting_new::sCounting = true;
    work();
    counting_new::sCounting = false;
    return counting_new::sNews;
}
}  // namespace engine::testkit
