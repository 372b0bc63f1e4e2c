#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

// What a suspended routine waits for. The scheduler checks it once per frame, after Update.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledUntil, RealUntil, Until, Child };
    Kind kind = Kind::None;
    int frame = 0;         // NextFrame: the frame the wait began in
    double deadline = 0;   // ScaledUntil / RealUntil
    std::function<bool()> until;  // Until: resume once it returns true
};

// A resumable routine: a C++20 coroutine returning Routine. Start it with
// Behaviour::StartRoutine; inside, co_await NextFrame{}, WaitForSeconds{s},
// WaitForSecondsRealtime{s}, WaitUntil{fn}, WaitWhile{fn}, or another Routine (runs it to its
// end as a nested step, its first step at once).
class Routine {
public:
    struct promise_type {
        // Frames come from a per-thread store of freed ones: routines that start and end all
        // the time (delayed calls, blinkers) allocate nothing once the store has grown.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : mHandle(handle) {}
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(mHandle); }
    Handle Release() { return std::exchange(mHandle, {}); }

    // Awaiting a routine from another runs it as a nested step.
    bool await_ready() const noexcept { return !mHandle; }
    bool await_suspend(Handle parent);
    void await_resume();

private:
    void Reset();
    Handle mHandle;
};

// Destroys a routine frame and every nested frame below it.
void DestroyRoutineChain(Routine::Handle handle);

namespace detail {
int CurrentFrame();
double CurrentScaledTime();
double CurrentRealTime();

template <typename Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    auto operator co_await() const {
        auto fill = [](RoutineWait& w) {
            w = {};
            w.kind = RoutineWait::Kind::NextFrame;
            w.frame = detail::CurrentFrame();
        };
        return detail::WaitAwaiter<decltype(fill)>{fill};
    }
};

// Scaled seconds: nearly frozen while the game is paused with a tiny time scale.
struct WaitForSeconds {
    float seconds;
    auto operator co_await() const {
        auto fill = [s = seconds](RoutineWait& w) {
            w = {};
            w.kind = RoutineWait::Kind::ScaledUntil;
            w.frame = detail::CurrentFrame();
            w.deadline = detail::CurrentScaledTime() + s;
        };
        return detail::WaitAwaiter<decltype(fill)>{fill};
    }
};

// Real seconds: goes on at any time scale; resumes in the first frame at or past the deadline.
struct WaitForSecondsRealtime {
    float seconds;
    auto operator co_await() const {
        auto fill = [s = seconds](RoutineWait& w) {
            w = {};
            w.kind = RoutineWait::Kind::RealUntil;
            w.frame = detail::CurrentFrame();
            w.deadline = detail::CurrentRealTime() + s;
        };
        return detail::WaitAwaiter<decltype(fill)>{fill};
    }
};

struct WaitUntil {
    std::function<bool()> predicate;
    auto operator co_await() const {
        auto fill = [p = predicate](RoutineWait& w) {
            w = {};
            w.kind = RoutineWait::Kind::Until;
            w.frame = detail::CurrentFrame();
            w.until = p;
        };
        return detail::WaitAwaiter<decltype(fill)>{fill};
    }
};

struct WaitWhile {
    std::function<bool()> predicate;
    auto operator co_await() const {
        return WaitUntil{[p = predicate] { return !p(); }}.operator co_await();
    }
};

// Names one started routine; empty when the start failed or the routine finished at once.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
