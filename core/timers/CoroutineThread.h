#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace vd {

// Runs an action every frame (or every given real interval) for a run time in real seconds,
// then a last-tick action one wait later. Cancel stops the current loop at once, without the
// last tick. The loop runs on a component the caller supplies and dies with its object; it also
// ends when this object goes.
class CoroutineThread {
public:
    using Action = std::function<void()>;

    CoroutineThread();
    ~CoroutineThread();
    // A copy is a new idle object; a move hands the running loop over.
    CoroutineThread(const CoroutineThread& other);
    CoroutineThread& operator=(const CoroutineThread& other);
    CoroutineThread(CoroutineThread&& other) noexcept;
    CoroutineThread& operator=(CoroutineThread&& other) noexcept;

    static CoroutineThread GetNewInstance() { return CoroutineThread(); }

    bool IsRunning() const { return mState->isRunning; }

    // The first step (one call of the action) runs now, inside Tick.
    void Tick(engine::Behaviour* component, float runTime, Action action, Action onLastTick);
    void TickWithDelta(engine::Behaviour* component, float runTime, float delta, Action action,
                       Action onLastTick);
    void Cancel();

private:
    struct State {
        // Summed in double and compared with a slack far below any frame: float frame times
        // (0.02 s is stored a little short) would otherwise miss a run time such as 0.7 s by a
        // rounding error and add a whole frame.
        double runTime = 0.0;
        bool cancelled = false;
        bool isRunning = false;
        float targetDeltaTime = -1.0f;  // real seconds between steps; 0 or below: every frame
        engine::Ref<engine::Behaviour> behaviour;
        engine::RoutineHandle routine;
        std::uint64_t loop = 0;           // the latest loop started
        std::uint64_t cancelledLoop = 0;  // the latest loop Cancel stopped
        bool alive = true;                // cleared when the owning object goes
    };

    void Begin(engine::Behaviour* component, float runTime, float delta, Action action,
               Action onLastTick);
    void Replace(std::shared_ptr<State> next);
    static engine::Routine Loop(std::weak_ptr<State> weak, std::uint64_t loop, float runTime,
                                Action action, Action onLastTick);

    std::shared_ptr<State> mState;
};

}  // namespace vd
