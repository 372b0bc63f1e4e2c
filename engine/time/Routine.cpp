#include "engine/time/Routine.h"

namespace engine {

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
