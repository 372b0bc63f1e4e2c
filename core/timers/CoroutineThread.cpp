/*
 * Runs an action repeatedly in a coroutine that shares a State block with its owner. Begin numbers
 * each loop and starts it; the loop locks its weak reference for each step, lets go before each
 * wait, and checks afterwards whether the owner is gone or its number was cancelled. Cancel
 * records the number and also stops the routine through its component when the handle is known.
 */
#include "core/timers/CoroutineThread.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace vd {

namespace {
// A tenth of a millisecond: well above the rounding of summed frame times, well below a frame.
constexpr double kRunTimeSlack = 1e-4;
}  // namespace

CoroutineThread::CoroutineThread() : mState(std::make_shared<State>()) {}

CoroutineThread::~CoroutineThread() {
    mState->alive = false;
}

CoroutineThread::CoroutineThread(const CoroutineThread&) : CoroutineThread() {}

CoroutineThread& CoroutineThread::operator=(const CoroutineThread& other) {
    if (this != &other) Replace(std::make_shared<State>());
    return *this;
}

// The source gets a new State rather than null, since the other methods dereference mState
// unchecked.
CoroutineThread::CoroutineThread(CoroutineThread&& other) noexcept
    : mState(std::exchange(other.mState, std::make_shared<State>())) {}

CoroutineThread& CoroutineThread::operator=(CoroutineThread&& other) noexcept {
    if (this != &other) Replace(std::exchange(other.mState, std::make_shared<State>()));
    return *this;
}

void CoroutineThread::Replace(std::shared_ptr<State> next) {
    // The loop of the state given up ends at its next step.
    mState->alive = false;
    mState = std::move(next);
}

void CoroutineThread::Tick(engine::Behaviour* component, float runTime, Action action,
                           Action onLastTick) {
    Begin(component, runTime, -1.0f, std::move(action), std::move(onLastTick));
}

void CoroutineThread::TickWithDelta(engine::Behaviour* component, float runTime, float delta,
                                    Action action, Action onLastTick) {
    Begin(component, runTime, delta, std::move(action), std::move(onLastTick));
}

void CoroutineThread::Begin(engine::Behaviour* component, float runTime, float delta, Action action,
                            Action onLastTick) {
    if (!component) {
        engine::Log::Error("Loop not started: no component to run on");
        return;
    }
    // Held here: the first step may replace or destroy this object.
    std::shared_ptr<State> state = mState;
    state->runTime = 0.0;
    state->targetDeltaTime = delta;
    state->behaviour = component;
    const std::uint64_t loop = ++state->loop;
    // Known only once the first step is over; a Cancel inside that step is caught by the loop id.
    state->routine = {};
    auto handle = component->StartRoutine(
        Loop(state, loop, runTime, std::move(action), std::move(onLastTick)));
    // The first step may have started another loop on this State, whose newer handle must not be
    // overwritten by this one.
    if (state->loop == loop) state->routine = handle;
}

void CoroutineThread::Cancel() {
    State& s = *mState;
    s.cancelled = true;
    s.cancelledLoop = s.loop;
    if (auto* b = s.behaviour.get(); b && s.routine) b->StopRoutine(s.routine);
}

engine::Routine CoroutineThread::Loop(std::weak_ptr<State> weak, std::uint64_t loop, float runTime,
                                      Action action, Action onLastTick) {
    auto stopped = [loop](const State& s) { return !s.alive || s.cancelledLoop == loop; };
    float wait = -1.0f;
    {
        auto state = weak.lock();
        if (!state) co_return;
        state->cancelled = false;
    }
    for (;;) {
        {
            // The lock keeps State valid even if the action destroys the owner, and ends with this
            // block so that a waiting loop does not keep State alive.
            auto state = weak.lock();
            if (!state || stopped(*state)) co_return;
            if (action) action();
            state->isRunning = true;
            state->runTime += static_cast<double>(engine::Time::unscaledDeltaTime());
            // The action may have cancelled this loop or destroyed the owner, so the check is
            // repeated before waiting.
            if (stopped(*state)) co_return;
            wait = state->targetDeltaTime;
        }
        if (wait > 0.0f)
            co_await engine::WaitForSecondsRealtime{wait};
        else
            co_await engine::NextFrame{};
        {
            auto state = weak.lock();
            if (!state || stopped(*state)) co_return;
            // Tested after the step, so even a run time of 0 calls the action once. With 0.02 s
            // added per step and a run time of 0.1 s, the fifth step ends the loop. The negated
            // comparison also ends it for a NaN run time.
            if (!(state->runTime < static_cast<double>(runTime) - kRunTimeSlack) || state->cancelled) {
                wait = state->targetDeltaTime;
                break;
            }
        }
    }
    // State is unlocked here, so this uses the copied interval; a Cancel during this wait still
    // prevents the last tick.
    if (wait > 0.0f)
        co_await engine::WaitForSecondsRealtime{wait};
    else
        co_await engine::NextFrame{};
    auto state = weak.lock();
    if (!state || stopped(*state)) co_return;
    if (onLastTick) onLastTick();
    // Cleared after the callback, which therefore still sees IsRunning as true; the lock above
    // keeps this write valid if the callback destroys the owner.
    state->isRunning = false;
}

}  // namespace vd
