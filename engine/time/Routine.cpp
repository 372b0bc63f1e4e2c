#include "engine/time/Routine.h"

#include <array>
#include <new>

namespace engine {
namespace {

// Free frames by size class (64-byte steps up to 2 KiB), each list linked through the frames
// themselves and filled a chunk at a time. Larger frames, and every frame under the address
// sanitizer (which must see each release), go straight to the heap. The lists have no
// destructor, so a routine ended during the program's own teardown still finds them; what a
// thread leaves in them stays with the process.
struct FreeFrame {
    FreeFrame* next;
};
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kFramesPerChunk = 16;
thread_local std::array<FreeFrame*, kClasses> tFreeFrames{};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kKeepFrames || c >= kClasses) return ::operator new(size);
    if (!tFreeFrames[c]) {
        // A few at a time: the store reaches what a race keeps waiting in a handful of steps.
        auto* chunk = static_cast<unsigned char*>(::operator new(c * kStep * kFramesPerChunk));
        for (std::size_t i = 0; i < kFramesPerChunk; ++i)
            tFreeFrames[c] = new (chunk + i * c * kStep) FreeFrame{tFreeFrames[c]};
    }
    FreeFrame* head = tFreeFrames[c];
    tFreeFrames[c] = head->next;
    return head;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!kKeepFrames || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    tFreeFrames[c] = new (frame) FreeFrame{tFreeFrames[c]};
}

void DestroyRoutineChain(Routine::Handle handle) {
    if (!handle) return;
    DestroyRoutineChain(handle.promise().child);
    handle.promise().child = {};
    handle.destroy();
}

void Routine::Reset() {
    if (mHandle) DestroyRoutineChain(mHandle);
    mHandle = {};
}

bool Routine::await_suspend(Handle parent) {
    // The nested routine's first step runs now, as a call would.
    mHandle.resume();
    if (mHandle.done()) return false;  // finished at once: the parent goes on without waiting
    parent.promise().wait = {};
    parent.promise().wait.kind = RoutineWait::Kind::Child;
    parent.promise().child = std::exchange(mHandle, {});
    return true;
}

void Routine::await_resume() {
    if (mHandle && mHandle.done() && mHandle.promise().exception) {
        auto e = mHandle.promise().exception;
        Reset();
        std::rethrow_exception(e);
    }
}

}  // namespace engine
