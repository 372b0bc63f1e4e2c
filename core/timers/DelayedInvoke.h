#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/time/Routine.h"

namespace vd {

// Calls an action once after a wait in real time, so it goes on while the game is paused with a
// tiny time scale. Each call waits in its own routine on the given component and dies with that
// component's object. Cancel drops every call still waiting at that moment; calls scheduled
// afterwards are not affected, and cancelled ones never come back.
class DelayedInvoke {
public:
    DelayedInvoke() : mState(std::make_shared<State>()) {}
    DelayedInvoke(engine::Behaviour* component, float delay, std::function<void()> action)
        : DelayedInvoke() {
        InvokeLater(component, delay, std::move(action));
    }

    // A copy is a new idle object: it cannot cancel the original's calls (cloned components get
    // their own).
    DelayedInvoke(const DelayedInvoke&) : DelayedInvoke() {}
    DelayedInvoke& operator=(const DelayedInvoke& other) {
        if (this != &other) mState = std::make_shared<State>();
        return *this;
    }
    // A move hands the pending calls over; the source becomes a new idle object.
    DelayedInvoke(DelayedInvoke&& other) noexcept
        : mState(std::exchange(other.mState, std::make_shared<State>())) {}
    DelayedInvoke& operator=(DelayedInvoke&& other) noexcept {
        if (this != &other) mState = std::exchange(other.mState, std::make_shared<State>());
        return *this;
    }
    // Calls already scheduled still run: owners often keep the object only to be able to cancel.
    ~DelayedInvoke() = default;

    static DelayedInvoke GetNewInstance() { return DelayedInvoke(); }

    // A delay of exactly 0 calls at once, before returning; any other delay (negative included)
    // waits on the component. The arguments (up to four) are copied now and passed at the call.
    template <typename... Ts>
    void InvokeLater(engine::Behaviour* component, float delay,
                     std::type_identity_t<std::function<void(Ts...)>> action, Ts... args) {
        static_assert(sizeof...(Ts) <= 4, "a delayed call carries at most four arguments");
        if (!action) return;
        if (delay == 0.0f) {
            action(args...);
            return;
        }
        // A NaN deadline is never reached: the routine would wait for ever.
        if (std::isnan(delay)) {
            engine::Log::Error("Delayed call dropped: the delay is not a number");
            return;
        }
        if (!component) {
            engine::Log::Error("Delayed call dropped: no component to wait on");
            return;
        }
        component->StartRoutine(InvokeDelegate<Ts...>(mState, mState->epoch, delay,
                                                      std::move(action), std::move(args)...));
    }

    void Cancel() { ++mState->epoch; }

private:
    // Every call remembers the epoch it was scheduled in; Cancel moves to a new one.
    struct State {
        std::uint64_t epoch = 0;
    };

    // The call keeps the state alive: it must still run after its DelayedInvoke is gone.
    template <typename... Ts>
    static engine::Routine InvokeDelegate(std::shared_ptr<State> state, std::uint64_t epoch,
                                          float delay, std::function<void(Ts...)> action,
                                          Ts... args) {
        co_await engine::WaitForSecondsRealtime{delay};
        if (state->epoch == epoch) action(args...);
    }

    std::shared_ptr<State> mState;
};

}  // namespace vd
