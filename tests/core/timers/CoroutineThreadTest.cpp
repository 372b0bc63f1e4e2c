/*
 * Pins the exact frames on which a CoroutineThread runs its action and its last tick. A test steps
 * the engine by hand, starts a loop on a host component and lets a Trace note the frame of each
 * callback, counted from the start. The first step runs inside the Tick call, later ones follow
 * until the run time is spent, and the last tick comes one wait after the loop has found that out.
 * Frames of 0.25 s are exact in binary, so the frame numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timers/CoroutineThread.h"
#include "engine/testing/EngineFixture.h"
#include "tests/core/TimingHost.h"

using engine::Time;
using engine::testkit::EngineFixture;
using vd::CoroutineThread;
using vd::testing::TimingHost;

namespace {

// Frames (counted from the Tick) at which the action and the last tick ran.
struct Trace {
    explicit Trace(int originFrame) : origin(originFrame) {}
    int origin;
    std::vector<int> steps;
    std::vector<int> lastTicks;
    // The callbacks capture this, so the Trace must stay where it is for as long as a loop can
    // still call it.
    CoroutineThread::Action Step() {
        return [this] { steps.push_back(Time::frameCount() - origin); };
    }
    CoroutineThread::Action Last() {
        return [this] { lastTicks.push_back(Time::frameCount() - origin); };
    }
};

using Frames = std::vector<int>;

TEST(CoroutineThread, RunTimeZeroStepsOnceThenEndsAFrameLater) {
    EngineFixture fx(0.25);
    auto* host = TimingHost::Create();
    fx.Step(2);
    CoroutineThread loop;
    Trace trace(Time::frameCount());
    loop.Tick(host, 0.0f, trace.Step(), trace.Last());
    // The step has run before any frame was stepped, and even a run time of 0 does not prevent it.
    EXPECT_EQ(trace.steps, Frames{0});
    EXPECT_TRUE(loop.IsRunning());
    fx.Step(1);
    EXPECT_EQ(trace.steps, Frames{0});
    EXPECT_TRUE(trace.lastTicks.empty());
    // Frame 1 finds the run time spent and frame 2 makes the last tick. IsRunning stays true until
    // then, so it cannot serve as a sign that the steps have ended.
    fx.Step(1);
    EXPECT_EQ(trace.lastTicks, Frames{2});
    EXPECT_FALSE(loop.IsRunning());
}

TEST(CoroutineThread, CountsRealFrameTimeAtAnyTimeScale) {
    for (float scale : {1.0f, 0.00001f}) {
        SCOPED_TRACE(scale);
        EngineFixture fx(0.25, scale);
        auto* host = TimingHost::Create();
        fx.Step(2);
        CoroutineThread loop;
        Trace trace(Time::frameCount());
        loop.Tick(host, 1.0f, trace.Step(), trace.Last());
        fx.Step(8);
        // Four steps of 0.25 s use up the 1 s, frame 4 finds it spent and frame 5 brings the last
        // tick. At the tiny scale, game time would hardly move in these eight frames, so equal
        // results show that real time is counted.
        EXPECT_EQ(trace.steps, (Frames{0, 1, 2, 3}));
        EXPECT_EQ(trace.lastTicks, Frames{5});
        EXPECT_FALSE(loop.IsRunning());
    }
}

// Frame times such as 0.02 s are not exact in a float; their sum still meets the run time on the
// frame where that much real time has passed, and the last tick follows a frame after the loop
// finds it spent.
TEST(CoroutineThread, RunTimeIsSpentOnTheFrameItsRealTimeIsReached) {
    struct Case {
        double frame;
        float runTime;
        int steps;
    };
    // The step count is the run time divided by the frame time: 0.7 / 0.02 = 35, and 0.7 at 60
    // frames a second is 42. A rounding error in the sum would add or drop a step.
    const Case cases[] = {{0.02, 0.7f, 35}, {0.02, 0.2f, 10}, {0.02, 3.2f, 160},
                          {1.0 / 60.0, 0.7f, 42}, {1.0 / 60.0, 3.2f, 192}, {1.0 / 30.0, 0.7f, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame << " s frames, " << c.runTime << " s");
        EngineFixture fx(c.frame);
        auto* host = TimingHost::Create();
        fx.Step(3);
        CoroutineThread loop;
        Trace trace(Time::frameCount());
        loop.Tick(host, c.runTime, trace.Step(), trace.Last());
        fx.Step(c.steps + 4);
        // This has to be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ(static_cast<int>(trace.steps.size()), c.steps);
        EXPECT_EQ(trace.steps.back(), c.steps - 1);
        EXPECT_EQ(trace.lastTicks, Frames{c.steps + 1});
    }
}

// The run time adds the frame's real duration per step, not the interval waited.
TEST(CoroutineThread, TickWithDeltaWaitsTheIntervalBetweenSteps) {
    EngineFixture fx(0.25);
    auto* host = TimingHost::Create();
    fx.Step(2);
    CoroutineThread loop;
    Trace trace(Time::frameCount());
    loop.TickWithDelta(host, 1.0f, 0.5f, trace.Step(), trace.Last());
    fx.Step(12);
    // An interval of 0.5 s is two frames. Each step counts just 0.25 s, so four steps are needed
    // for 1 s; counting the interval would end the loop after two.
    EXPECT_EQ(trace.steps, (Frames{0, 2, 4, 6}));
    EXPECT_EQ(trace.lastTicks, Frames{10});  // one interval to find the run time spent, one more
}

TEST(CoroutineThread, CancelStopsAtOnceWithoutTheLastTick) {
    enum class Where { BetweenFrames, InFirstStep, InLaterStep };
    for (Where where : {Where::BetweenFrames, Where::InFirstStep, Where::InLaterStep}) {
        SCOPED_TRACE(static_cast<int>(where));
        EngineFixture fx(0.25);
        auto* host = TimingHost::Create();
        fx.Step(2);
        CoroutineThread loop;
        Trace trace(Time::frameCount());
        // The last frame on which a step is expected. Without a cancel from inside the action it
        // is 2 as well, because two frames are stepped before Cancel is called.
        const int cancelAt = where == Where::InFirstStep ? 0 : 2;
        auto step = trace.Step();
        loop.Tick(
            host, 1.0f,
            [&] {
                // The step is recorded first, so that back() below is the current frame. On frame
                // 0 the cancel arrives while Tick itself has not yet returned.
                step();
                if (where != Where::BetweenFrames && trace.steps.back() == cancelAt) loop.Cancel();
            },
            trace.Last());
        if (where == Where::BetweenFrames) {
            fx.Step(2);
            loop.Cancel();
        }
        // An uncancelled loop would make its last tick on frame 5, so ten frames are enough to
        // expose one that survived.
        fx.Step(10);
        EXPECT_EQ(trace.steps.back(), cancelAt);
        EXPECT_TRUE(trace.lastTicks.empty());
    }
}

TEST(CoroutineThread, TickAfterCancelRunsOnlyTheNewLoop) {
    EngineFixture fx(0.25);
    auto* host = TimingHost::Create();
    fx.Step(2);
    CoroutineThread loop;
    Trace first(Time::frameCount());
    loop.Tick(host, 1.0f, first.Step(), first.Last());
    fx.Step(1);
    loop.Cancel();
    // The second trace counts from its own start, one frame after the first. Its 0.5 s give steps
    // on 0 and 1 and the last tick on 3, with nothing carried over from the cancelled loop.
    Trace second(Time::frameCount());
    loop.Tick(host, 0.5f, second.Step(), second.Last());
    fx.Step(8);
    EXPECT_EQ(first.steps, (Frames{0, 1}));
    EXPECT_TRUE(first.lastTicks.empty());
    EXPECT_EQ(second.steps, (Frames{0, 1}));
    EXPECT_EQ(second.lastTicks, Frames{3});
    EXPECT_FALSE(loop.IsRunning());
}

TEST(CoroutineThread, TwoTicksWithoutCancelBothReachTheirLastTicks) {
    EngineFixture fx(0.25);
    auto* host = TimingHost::Create();
    fx.Step(2);
    CoroutineThread loop;
    Trace first(Time::frameCount());
    Trace second(Time::frameCount());
    loop.Tick(host, 1.0f, first.Step(), first.Last());
    loop.Tick(host, 1.0f, second.Step(), second.Last());
    fx.Step(8);
    // Both add to the one run time, which the second Tick set back to 0: the loops end early.
    EXPECT_EQ(first.steps, (Frames{0, 1, 2}));
    // Together the loops add 0.5 s per frame, so neither reaches the four steps it would make
    // alone. In frame 2 the first loop still steps, after which the second finds the time spent;
    // the first finds it a frame later.
    EXPECT_EQ(second.steps, (Frames{0, 1}));
    EXPECT_EQ(first.lastTicks, Frames{4});
    EXPECT_EQ(second.lastTicks, Frames{3});
}

TEST(CoroutineThread, LoopEndsWithItsObjectOrItsHost) {
    enum class End { DestroyObject, ReplaceObject, DeactivateHost };
    for (End end : {End::DestroyObject, End::ReplaceObject, End::DeactivateHost}) {
        SCOPED_TRACE(static_cast<int>(end));
        EngineFixture fx(0.25);
        auto* host = TimingHost::Create();
        fx.Step(2);
        // Held by pointer so that the object can be destroyed while the fixture, the host and the
        // trace live on.
        auto loop = std::make_unique<CoroutineThread>();
        Trace trace(Time::frameCount());
        loop->Tick(host, 1.0f, trace.Step(), trace.Last());
        fx.Step(1);
        switch (end) {
            case End::DestroyObject:
                // Destroying the object ends its loop, unlike a DelayedInvoke, whose pending call
                // outlives it. An owner therefore has to keep a CoroutineThread for as long as the
                // loop should run.
                loop.reset();
                break;
            case End::ReplaceObject:
                *loop = CoroutineThread::GetNewInstance();
                break;
            case End::DeactivateHost:
                host->gameObject()->SetActive(false);
                break;
        }
        fx.Step(8);
        EXPECT_EQ(trace.steps, (Frames{0, 1}));
        EXPECT_TRUE(trace.lastTicks.empty());
    }
}

TEST(CoroutineThread, ErrorInTheFirstStepReachesTheCaller) {
    EngineFixture fx(0.25);
    auto* host = TimingHost::Create();
    fx.Step(2);
    CoroutineThread loop;
    // The error passes straight through Tick because the first step is called directly and not by
    // the engine's frame loop. The last action is null here and is not reached.
    EXPECT_THROW(loop.Tick(
                     host, 1.0f, [] { throw std::runtime_error("first step"); }, nullptr),
                 std::runtime_error);
}

}  // namespace
