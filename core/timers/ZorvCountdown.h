#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace vd {

// The countdown shared by ZorvTimer (float seconds) and ZorvLongTimer (double seconds). It is
// stepped once per frame by a routine on a component the owner supplies. All state sits behind
// a shared pointer that the routine only holds weakly, so a timer may die while its routine
// waits; a generation number bumped by every Start retires older routines, so a Stop or Pause
// followed by Start in the same frame never leaves two routines counting.
template <typename Real, typename Whole>
class ZorvCountdown {
public:
    using Action = std::function<void()>;

    const std::string& Name() const { return mState->name; }

    bool AutoStart() const { return mState->autoStart; }
    void SetAutoStart(bool autoStart) { mState->autoStart = autoStart; }

    Real Interval() const { return mState->interval; }
    void SetInterval(Real interval) {
        mState->interval = interval;
        mState->value = interval;
        mState->oldValue = interval;
    }

    // Moves the previous value along, so a jump raises no whole-second event by itself.
    Real Value() const { return mState->value; }
    void SetValue(Real value) {
        mState->oldValue += value - mState->value;
        mState->value = value;
    }

    float Scale() const { return mState->scale; }
    void SetScale(float scale) {
        if (scale > 0.0f) mState->scale = scale;
    }

    bool IsRunning() const { return mState->start; }
    bool IsPaused() const { return mState->paused; }

    // One extra expiry callback, replaced by each call (not a list).
    void SetTickCallback(Action action) { mState->onTickAction = std::move(action); }

    // Counts down on the component; the first step runs now with the current frame's time step.
    // Unless the timer was ever paused the countdown starts again from the interval.
    void Start(engine::Behaviour* component) {
        if (mState->start || !CanRunOn(component)) return;
        Arm();
        Launch(mState, component);
    }

    // As Start, but the routine begins after the given real seconds (0 starts it at once).
    void Start(engine::Behaviour* component, float delay) {
        if (mState->start || !CanRunOn(component)) return;
        if (std::isnan(delay)) {
            engine::Log::Error("Timer '" + mState->name +
                               "' not started: the delay is not a number");
            return;
        }
        Arm();
        std::weak_ptr<State> weak = mState;
        const std::uint64_t generation = mState->generation;
        engine::Ref<engine::Behaviour> owner(component);
        DelayedInvoke::GetNewInstance().InvokeLater(component, delay, [weak, generation, owner] {
            auto state = weak.lock();
            if (!state || !state->alive || !state->start || state->generation != generation ||
                !owner)
                return;
            Launch(state, owner.get());
        });
    }

    // Stops counting and marks the timer paused for good: later Starts keep the current value.
    void Pause() {
        mState->start = false;
        mState->paused = true;
    }
    void Stop() { mState->start = false; }
    void Reset() {
        mState->value = mState->interval;
        mState->oldValue = mState->interval;
    }

    engine::Event<>& OnTick() { return mState->onTick; }
    engine::Event<>& OnLastTick() { return mState->onLastTick; }
    engine::Event<Whole>& OnIntegerSubTick() { return mState->onIntegerSubTick; }

protected:
    ZorvCountdown(Real interval, std::string name, float scale, bool realTime)
        : mState(std::make_shared<State>()) {
        mState->value = mState->oldValue = mState->interval = interval;
        mState->name = std::move(name);
        // A scale of 0 or below would freeze the countdown for good; keep the default instead.
        if (scale > 0.0f) mState->scale = scale;
        mState->realTime = realTime;
    }

    // A copy takes the settings and the value but is idle, with no subscribers and no callback:
    // those belong to the original's owner.
    ZorvCountdown(const ZorvCountdown& other) : mState(CopySettings(*other.mState)) {}
    ZorvCountdown& operator=(const ZorvCountdown& other) {
        if (this != &other) Replace(CopySettings(*other.mState));
        return *this;
    }
    // A move hands over the running countdown; the source is left idle.
    ZorvCountdown(ZorvCountdown&& other) noexcept
        : mState(std::exchange(other.mState, Fresh(*other.mState))) {}
    ZorvCountdown& operator=(ZorvCountdown&& other) noexcept {
        if (this != &other) Replace(std::exchange(other.mState, Fresh(*other.mState)));
        return *this;
    }
    ~ZorvCountdown() { mState->alive = false; }

private:
    struct State {
        Action onTickAction;
        Real value = 0;
        Real oldValue = 0;
        Real interval = 0;
        bool autoStart = false;
        bool start = false;
        bool paused = false;
        std::string name;
        float scale = 1.0f;
        bool realTime = false;
        engine::Event<> onTick;
        engine::Event<> onLastTick;
        engine::Event<Whole> onIntegerSubTick;
        std::uint64_t generation = 0;  // the Start whose routine may step the countdown
        bool alive = true;             // cleared when the timer object goes
    };

    enum class Outcome { Continue, Restarted, End };

    static std::shared_ptr<State> CopySettings(const State& from) {
        auto s = std::make_shared<State>();
        s->value = from.value;
        s->oldValue = from.oldValue;
        s->interval = from.interval;
        s->autoStart = from.autoStart;
        s->paused = from.paused;
        s->name = from.name;
        s->scale = from.scale;
        s->realTime = from.realTime;
        return s;
    }
    static std::shared_ptr<State> Fresh(const State& from) {
        auto s = std::make_shared<State>();
        s->name = from.name;
        s->realTime = from.realTime;
        return s;
    }
    void Replace(std::shared_ptr<State> next) {
        mState->alive = false;
        mState = std::move(next);
    }

    bool CanRunOn(engine::Behaviour* component) const {
        if (component && component->IsAlive() && component->gameObject() &&
            component->gameObject()->activeInHierarchy())
            return true;
        // Marking it running with nothing to step it would leave it stuck for good.
        engine::Log::Error("Timer '" + mState->name +
                           "' not started: its component is missing or inactive");
        return false;
    }

    void Arm() {
        if (!mState->paused) {
            mState->value = mState->interval;
            mState->oldValue = mState->interval;
        }
        mState->start = true;
        ++mState->generation;
    }

    static void Launch(const std::shared_ptr<State>& state, engine::Behaviour* component) {
        component->StartRoutine(Countdown(state, state->generation));
    }

    static Whole WholePart(Real value) {
        if constexpr (std::is_same_v<Whole, std::int64_t>)
            return engine::Mathf::SaturatingToInt64(static_cast<double>(value));
        else
            return engine::Mathf::SaturatingToInt(value);
    }

    static engine::Routine Countdown(std::weak_ptr<State> weak, std::uint64_t generation) {
        for (;;) {
            Outcome outcome;
            {
                auto state = weak.lock();
                if (!state) co_return;
                outcome = Step(*state, generation);
            }
            if (outcome == Outcome::End) co_return;
            co_await engine::NextFrame{};
            // After an automatic restart the countdown rests for one frame.
            if (outcome == Outcome::Restarted) co_await engine::NextFrame{};
        }
    }

    // One frame of counting. Handlers may stop, restart or destroy the timer: once it is gone
    // nothing more is raised, and once another Start owns it this step changes no state.
    static Outcome Step(State& s, std::uint64_t generation) {
        auto ours = [&s, generation] { return s.alive && s.generation == generation; };
        if (!ours() || !s.start) return Outcome::End;
        // A time scale of 0 freezes the countdown; it counts on once time moves again.
        if (engine::Time::timeScale() <= 0.0f) return Outcome::Continue;

        const float dt = s.realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        const float step = dt * s.scale;
        s.value -= static_cast<Real>(step);

        if (s.value >= 0) {
            if (s.onIntegerSubTick.HasSubscribers()) {
                const Whole whole = WholePart(s.oldValue);
                if (WholePart(s.value) < whole) s.onIntegerSubTick.Invoke(whole);
                if (ours()) s.oldValue = s.value;
            }
            return Outcome::Continue;
        }

        if (s.onIntegerSubTick.HasSubscribers()) {
            s.onIntegerSubTick.Invoke(Whole{0});
            if (!s.alive) return Outcome::End;
            if (ours()) s.oldValue = s.value;
        }
        s.onTick.Invoke();
        if (!s.alive) return Outcome::End;
        if (s.onTickAction) {
            Action action = s.onTickAction;  // the callback may replace itself
            action();
            if (!s.alive) return Outcome::End;
        }
        const bool mine = ours();
        if (s.autoStart) {
            if (mine) s.value = s.interval;
            s.onLastTick.Invoke();
            return mine ? Outcome::Restarted : Outcome::End;
        }
        if (mine) s.start = false;
        s.onLastTick.Invoke();
        return Outcome::End;
    }

    std::shared_ptr<State> mState;
};

}  // namespace vd
