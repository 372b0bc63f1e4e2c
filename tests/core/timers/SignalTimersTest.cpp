#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timers/Pulser.h"
#include "core/timers/RealTimer.h"
#include "core/timers/Timer.h"
#include "core/timers/ZorvOffDelayTimer.h"
#include "core/timers/ZorvOnDelayTimer.h"
#include "core/timers/ZorvREdge.h"
#include "engine/testing/EngineFixture.h"

using engine::Time;
using engine::testkit::EngineFixture;
using Bits = std::vector<bool>;

namespace {

// Runs a delay timer over a sequence of inputs at a fixed step and collects its outputs.
template <typename Delay>
Bits Drive(Delay& delay, const Bits& inputs, float dt) {
    Bits out;
    for (bool in : inputs) out.push_back(delay.Run(in, dt));
    return out;
}

TEST(ZorvOnDelayTimer, RisingInputPassesOnlyAfterTheDelay) {
    struct Case {
        const char* name;
        Bits inputs;
        Bits outputs;
    };
    const Case cases[] = {
        // 0.375, 0.25, 0.125 and 0 left: still false; below 0 at the fifth call after the rise.
        {"held high",
         {false, true, true, true, true, true, true, true},
         {false, false, false, false, false, true, true, true}},
        {"high at the first call", {true, true}, {true, true}},
        {"falls at once",
         {false, true, true, true, true, true, false, true},
         {false, false, false, false, false, true, false, false}},
        // The delay runs on while low; a rise after it ran out passes at once.
        {"runs out while low",
         {false, true, false, false, false, false, true},
         {false, false, false, false, false, false, true}},
        // A new rise before the delay ran out does not restart it.
        {"rise again mid-delay",
         {false, true, false, true, true, true},
         {false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vd::ZorvOnDelayTimer delay(0.5f);
        EXPECT_EQ(Drive(delay, c.inputs, 0.125f), c.outputs);
    }
}

TEST(ZorvOffDelayTimer, FallingInputPassesOnlyAfterTheDelay) {
    struct Case {
        const char* name;
        Bits inputs;
        Bits outputs;
    };
    const Case cases[] = {
        {"never high", {false, false}, {false, false}},
        // 0.375, 0.25, 0.125 and 0 left: still true; false at the fifth call after the fall.
        {"high then low",
         {true, true, false, false, false, false, false, false},
         {true, true, true, true, true, true, false, false}},
        // The delay runs on while high again; the next fall after it ran out passes at once.
        {"runs out while high",
         {true, false, true, true, true, true, false},
         {true, true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vd::ZorvOffDelayTimer delay(0.5f);
        EXPECT_EQ(Drive(delay, c.inputs, 0.125f), c.outputs);
    }
}

TEST(ZorvREdge, TrueOnlyAtTheRisingEdge) {
    vd::ZorvREdge edge;
    Bits out;
    for (bool in : {false, true, true, false, true}) out.push_back(edge.IsRised(in));
    EXPECT_EQ(out, (Bits{false, true, false, false, true}));
}

// Ticks once per frame and returns the outputs.
template <typename Polled>
Bits Poll(EngineFixture& fx, Polled& polled, int frames) {
    Bits out;
    for (int i = 0; i < frames; ++i) {
        fx.Step();
        out.push_back(polled.Tick());
    }
    return out;
}

TEST(Timer, CountsRealTimeDownAndRestartsOrStops) {
    for (bool autoStart : {false, true}) {
        SCOPED_TRACE(autoStart);
        EngineFixture fx(0.25, 0.00001f);
        fx.Step(2);
        vd::Timer timer(0.5f, true, "Blink");
        timer.SetAutoStart(autoStart);
        EXPECT_EQ(Poll(fx, timer, 3), (Bits{false, false, true}));  // 0.25, 0, below 0
        EXPECT_EQ(timer.IsRunning(), autoStart);
        EXPECT_EQ(Poll(fx, timer, 3),
                  autoStart ? (Bits{false, false, true}) : (Bits{false, false, false}));
    }
}

TEST(Timer, PauseResumesAndZeroTimeScaleHolds) {
    EngineFixture fx(0.25);
    fx.Step(2);
    vd::Timer timer("Poll");
    timer.SetInterval(2.0f);
    EXPECT_FALSE(timer.Tick());  // not started
    timer.Start();
    Poll(fx, timer, 2);
    timer.Pause();
    EXPECT_TRUE(timer.IsPaused());
    Poll(fx, timer, 2);
    EXPECT_EQ(timer.Value(), 1.5f);
    timer.Start();  // resumes, and clears the pause
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(timer.Value(), 1.5f);
    Time::SetTimeScale(0.0f);
    Poll(fx, timer, 2);
    EXPECT_EQ(timer.Value(), 1.5f);
    Time::SetTimeScale(1.0f);
    timer.Stop();
    timer.Start();  // never paused since: from the interval
    EXPECT_EQ(timer.Value(), 2.0f);
}

// A pause set earlier in the same frame must not turn that frame's scaled time into an age.
TEST(Timer, PauseEarlierInTheFrameCountsOnlyTheRealFrame) {
    EngineFixture fx(0.25, 1.2f);
    fx.Step(2);
    vd::Timer timer(10.0f, true, "Combo");
    fx.Step();
    Time::SetTimeScale(0.00001f);
    EXPECT_FALSE(timer.Tick());
    EXPECT_EQ(timer.Value(), 9.75f);
}

TEST(RealTimer, CountsUpFromItsStart) {
    EngineFixture fx(0.25);
    fx.Step(8);  // two seconds after start-up
    for (bool autoStart : {false, true}) {
        SCOPED_TRACE(autoStart);
        vd::RealTimer timer(0.75f, false, "Up");
        timer.SetAutoStart(autoStart);
        EXPECT_FALSE(timer.Tick());
        timer.Start();
        EXPECT_EQ(Poll(fx, timer, 3), (Bits{false, false, true}));
        EXPECT_EQ(timer.IsRunning(), autoStart);
        EXPECT_EQ(timer.Value(), autoStart ? 0.0f : 0.75f);
    }
    // Created running it counts from its creation, not from start-up.
    vd::RealTimer running(0.75f, true, "Running");
    EXPECT_EQ(Poll(fx, running, 3), (Bits{false, false, true}));
}

TEST(Pulser, HighThenLowForEachPulseThenStops) {
    struct Case {
        const char* name;
        int count;
        int pulses;
    };
    const Case cases[] = {{"two pulses", 2, 2}, {"zero means one", 0, 1}, {"default count", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fx(0.125);
        fx.Step(2);
        vd::Pulser pulser(0.25f, 0.5f, c.count);
        if (c.count == -1) {
            vd::Pulser byDefault;
            EXPECT_EQ(byDefault.TotalPulseCount(), -1);
            pulser.SetTotalPulseCount(byDefault.TotalPulseCount());
        }
        pulser.Start();
        Bits out;
        for (int i = 0; i < 16; ++i) {
            fx.Step();
            out.push_back(pulser.Output());
        }
        // High while more than the low interval is left, low after; the frame the pulse runs out
        // is low and starts the next one.
        const Bits pulse{true, true, true, false, false, false};
        Bits expected;
        for (int p = 0; p < c.pulses; ++p)
            expected.insert(expected.end(), pulse.begin(), pulse.end());
        expected.resize(16, false);
        EXPECT_EQ(out, expected);
        EXPECT_FALSE(pulser.IsRunning());
        EXPECT_EQ(pulser.CurrentPulseCount(), c.pulses);
    }
}

TEST(Pulser, PauseKeepsThePhaseAndStopRewinds) {
    EngineFixture fx(0.125);
    fx.Step(2);
    vd::Pulser pulser(0.25f, 0.5f, 3);
    pulser.Start();
    fx.Step();
    pulser.Output();
    pulser.Pause();
    fx.Step();
    EXPECT_FALSE(pulser.Output());
    EXPECT_EQ(pulser.Value(), 0.625f);
    pulser.Stop();
    EXPECT_EQ(pulser.Value(), 0.75f);
    EXPECT_EQ(pulser.CurrentPulseCount(), 0);
}

}  // namespace
