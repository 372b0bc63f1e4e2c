/*
 * Checks frame time, routines and event dispatch by stepping an engine by hand. Host's routines
 * write to its log, so a test reads from that list what ran and in which order, while HoldProbe
 * reports the end of its frame through a flag. A routine runs its first step inside StartRoutine
 * and goes on during later engine steps. Each test builds its fixture before it creates objects or
 * touches Time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    Routine WaitScaled(float s) {
        co_await WaitForSeconds{s};
        log.push_back("scaled");
    }
    Routine WaitReal(float s) {
        co_await WaitForSecondsRealtime{s};
        // The frame number goes into the entry so that a test can check the exact frame of waking.
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine ThrowAtOnce() {
        throw std::runtime_error("first step");
        // Not reached, but it makes this function a coroutine. Without it the exception would
        // leave the call to ThrowAtOnce itself, before StartRoutine had a routine to run.
        co_return;
    }
    Routine ThrowLater() {
        co_await NextFrame{};
        throw std::runtime_error("later step");
    }
    Routine Child() {
        log.push_back("child.0");
        co_await NextFrame{};
        log.push_back("child.1");
    }
    Routine Parent() {
        log.push_back("parent.0");
        co_await Child();
        log.push_back("parent.1");
    }
    // The reference lives in the coroutine frame across the wait and is tested only after it, so
    // it shows what became of the object in between.
    Routine WatchRef(Ref<Host> other) {
        co_await NextFrame{};
        log.push_back(other ? "alive" : "empty");
    }
    Routine Until(const bool* flag) {
        // The lambda copies the pointer, not the bool, so each poll sees the current value. The
        // bool must outlive the routine.
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("until");
    }
};

struct RaiiProbe {
    bool* destroyed;
    ~RaiiProbe() { *destroyed = true; }
};

// The loop has no end, so the probe's destructor runs only when the coroutine frame itself is
// destroyed.
Routine HoldProbe(bool* destroyed) {
    RaiiProbe probe{destroyed};
    for (;;) co_await NextFrame{};
}

TEST(Time, FrameTimeIsNeverZeroAndLongFramesAreClampedOnBothClocks) {
    testkit::EngineFixture fx(0.02);
    fx.engine().Step();  // first frame, clock not moved
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    fx.engine().Step();  // clock still not moved: still not zero
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);

    Time::SetTimeScale(1.2f);
    fx.clock().Advance(5.0);
    fx.engine().Step();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
    // The clamp comes before the scale: five seconds are cut to maximumDeltaTime, and deltaTime is
    // 1.2 times that, so it may exceed the maximum.
    EXPECT_FLOAT_EQ(Time::deltaTime() / Time::timeScale(), Time::unscaledDeltaTime());

    Time::SetTimeScale(0.0f);  // tolerated
    fx.Step();
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST(Routines, ScaledWaitsNearlyFreezeWhilePausedButRealWaitsGoOn) {
    // At this scale the 2.52 s stepped below amount to about 0.000025 s of scaled time, nowhere
    // near the 0.5 s that WaitScaled needs.
    testkit::EngineFixture fx(0.02, 0.00001f);
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    fx.Step();
    host->StartRoutine(host->WaitScaled(0.5f));
    host->StartRoutine(host->WaitReal(0.5f));
    const int started = Time::frameCount();
    fx.StepSeconds(0.52);
    ASSERT_EQ(host->log.size(), 1u);
    // 0.5 s of 0.02 s frames: due in the 25th frame after the start.
    EXPECT_EQ(host->log[0], "real@" + std::to_string(started + 25));
    fx.StepSeconds(2.0);
    EXPECT_EQ(host->log.size(), 1u);
}

TEST(Routines, FirstStepExceptionReachesTheCallerLaterOnesAreLogged) {
    testkit::EngineFixture fx;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    EXPECT_THROW(host->StartRoutine(host->ThrowAtOnce()), std::runtime_error);
    LogCapture log;
    host->StartRoutine(host->ThrowLater());
    EXPECT_NO_THROW(fx.Step(2));
    EXPECT_TRUE(log.Contains("later step"));
    // A routine that threw is dropped, not resumed again.
    EXPECT_EQ(fx.engine().routines().Count(), 0);
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    testkit::EngineFixture fx;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartRoutine(host->Parent());
    // The child's first step runs within StartRoutine too, with no frame between it and the
    // parent's. One step later the child ends and the parent goes on in that same frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent.0", "child.0"}));
    fx.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent.0", "child.0", "child.1", "parent.1"}));
}

TEST(Routines, StoppingDestroysTheFrameAndARefSeesADestroyedObject) {
    testkit::EngineFixture fx;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    auto* other = GameObject::Create("o")->AddComponent<Host>();
    bool destroyed = false;
    auto handle = host->StartRoutine(HoldProbe(&destroyed));
    host->StartRoutine(host->WatchRef(other));
    Destroy(other->gameObject());
    fx.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"empty"}));
    // HoldProbe was resumed by the step and waits again. Its frame goes inside StopRoutine,
    // without a further step.
    EXPECT_FALSE(destroyed);
    host->StopRoutine(handle);
    EXPECT_TRUE(destroyed);
}

TEST(Routines, CustomWaitIsPolledEachFrame) {
    testkit::EngineFixture fx;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    host->StartRoutine(host->Until(&flag));
    fx.Step(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    fx.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"until"}));
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    testkit::EngineFixture fx;
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(host->StartRoutine(host->Child()));
    // Child logs before its first wait, so an empty log shows that its body was not entered at
    // all.
    EXPECT_TRUE(host->log.empty());
}

TEST(Events, DispatchIsSafeAgainstChangesAndSkipsDeadOwners) {
    testkit::EngineFixture fx;
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference: the token is known only
    // after the second Subscribe and is read during dispatch.
    Event<int>::Token second = 0;
    event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&](int) { calls.push_back("late"); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    auto* owner = GameObject::Create("owner")->AddComponent<Host>();
    event.Subscribe(owner, [&](int) { calls.push_back("owned"); });
    Destroy(owner->gameObject());
    event.Invoke(1);
    // The second handler is skipped although it was subscribed when dispatch began, the late one
    // has to wait for the next Invoke, and the owned one is skipped straight after Destroy, with
    // no engine step between.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke(2);
    // The first handler adds another late one during this call as well. That one waits in its
    // turn, so "late" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    EXPECT_TRUE(event.HasSubscribers());
}

}  // namespace
