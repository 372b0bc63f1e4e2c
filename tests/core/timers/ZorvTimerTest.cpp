/*
 * Steps two countdown timers through frames of known length and compares their value, flags and
 * event order with numbers worked out by hand. The fixture supplies the frame time and time scale,
 * a TimingHost component carries the routine that counts, and Start binds a timer to that host.
 * The usual order is fixture, host, Warm, timer, Start, then fx.Step(n): Start takes its first
 * step at once from the current frame's time, so that time must already be the fixture's. Typed
 * tests run for both timer types; the plain ones after them cover ZorvTimer, with a few
 * ZorvLongTimer checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/timers/ZorvLongTimer.h"
#include "core/timers/ZorvTimer.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "tests/core/TimingHost.h"

using engine::Time;
using engine::testkit::EngineFixture;
using vd::ZorvLongTimer;
using vd::ZorvTimer;
using vd::testing::TimingHost;
using Log = std::vector<std::string>;

namespace {

// Records every event of a timer, in order.
template <typename T>
struct Recorder {
    Log log;
    explicit Recorder(T& timer) {
        // The handlers capture this, so a recorder must stay at its address for as long as its
        // timer can raise events. The generic parameter accepts the whole second in whichever
        // integer width the timer passes.
        timer.OnIntegerSubTick().Subscribe(
            [this](auto s) { log.push_back("s" + std::to_string(s)); });
        timer.OnTick().Subscribe([this] { log.push_back("tick"); });
        timer.OnLastTick().Subscribe([this] { log.push_back("last"); });
        // This occupies the timer's single callback slot; a test that sets its own callback
        // afterwards would silence the "callback" entry.
        timer.SetTickCallback([this] { log.push_back("callback"); });
    }
    // Hands over the events and leaves the log empty, so the next expectation sees just what
    // happened since this call.
    Log Take() { return std::exchange(log, {}); }
};

// Frame times that are exact in binary keep the countdown free of rounding.
constexpr double kQuarter = 0.25;

// The first frame always uses the default frame time; after this the fixture's dt applies.
void Warm(EngineFixture& fx) {
    // One step to get past the default frame time, one more so that the current frame carries dt
    // when Start reads it.
    fx.Step(2);
}

// These overloads widen both value types to double, so one typed test body can compare either
// timer with the same literals.
double V(const ZorvTimer& t) {
    return t.Value();
}
double V(const ZorvLongTimer& t) {
    return t.Value();
}

// Each TYPED_TEST below is instantiated once per listed type, with TypeParam naming the timer
// under test.
template <typename T>
class CountdownTest : public ::testing::Test {};
using CountdownTypes = ::testing::Types<ZorvTimer, ZorvLongTimer>;
TYPED_TEST_SUITE(CountdownTest, CountdownTypes);

TYPED_TEST(CountdownTest, StartTakesTheFirstStepAtOnce) {
    EngineFixture fx(0.02, 1.0f);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer(3, "Race", false);
    Recorder rec(timer);

    // Start itself counts one frame: 3 - 0.02 = 2.98. The whole part drops from 3 to 2, and the
    // event carries the second being left, hence "s3". The check uses a tolerance because 0.02 has
    // no exact binary form.
    timer.Start(host);

    EXPECT_NEAR(V(timer), 2.98, 1e-5);
    EXPECT_EQ(rec.Take(), Log{"s3"});
    EXPECT_TRUE(timer.IsRunning());
}

TYPED_TEST(CountdownTest, CountsEachWholeSecondAndExpiresOnlyBelowZero) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer(2, "Race", false);
    Recorder rec(timer);

    timer.Start(host);  // 1.75
    EXPECT_EQ(rec.Take(), Log{"s2"});
    // 1.5, 1.25, 1.0: the whole part stays 1, so reaching a round second raises nothing; leaving
    // it does, one frame later.
    fx.Step(3);  // 1.0
    EXPECT_EQ(rec.Take(), Log{});
    fx.Step(1);  // 0.75
    EXPECT_EQ(rec.Take(), Log{"s1"});
    fx.Step(3);  // exactly 0: not yet expired
    EXPECT_EQ(V(timer), 0.0);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(rec.Take(), Log{});

    fx.Step(1);
    // Going from 0 to -0.25 is the expiry. The order is fixed: the integer event for second 0,
    // then OnTick, then the callback, then OnLastTick.
    EXPECT_EQ(rec.Take(), (Log{"s0", "tick", "callback", "last"}));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(V(timer), -0.25);
    fx.Step(5);
    EXPECT_EQ(rec.Take(), Log{});
    // Without automatic restart the expired value is neither clamped to 0 nor counted further.
    EXPECT_EQ(V(timer), -0.25);
}

// Stop or Pause followed by Start in one frame must leave a single routine counting.
TYPED_TEST(CountdownTest, HaltThenStartInOneFrameKeepsOneRoutine) {
    struct Case {
        const char* name;
        bool pause;
        bool insideUpdate;
        double afterRestart;  // value right after the restart frame
    };
    // By the time of the restart the value is 8.75. Stop makes Start refill to 10 and take a step,
    // giving 9.75; Pause makes it go on from 8.75, giving 8.5. Both are tried between frames and
    // from the host's Update, where the old routine could still be due in the same frame.
    const Case cases[] = {
        {"stop between frames", false, false, 9.75},
        {"pause between frames", true, false, 8.5},
        {"stop in Update", false, true, 9.75},
        {"pause in Update", true, true, 8.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fx(kQuarter);
        auto* host = TimingHost::Create();
        Warm(fx);
        TypeParam timer(10, "Race", false);
        timer.Start(host);
        fx.Step(4);
        ASSERT_EQ(V(timer), 8.75);

        auto halt_and_start = [&] {
            if (c.pause)
                timer.Pause();
            else
                timer.Stop();
            timer.Start(host);
        };
        // onUpdate runs again in the later frames; the flag lets it halt and restart once.
        bool armed = true;
        if (c.insideUpdate) {
            host->onUpdate = [&] {
                if (std::exchange(armed, false)) halt_and_start();
            };
            fx.Step(1);
        } else {
            halt_and_start();
        }
        EXPECT_EQ(V(timer), c.afterRestart);
        fx.Step(4);
        // Four frames of 0.25 take off 1.0 when one routine counts; a surviving second routine
        // would take off 2.0.
        EXPECT_EQ(V(timer), c.afterRestart - 1.0);
        EXPECT_TRUE(timer.IsRunning());
    }
}

TYPED_TEST(CountdownTest, AutomaticRestartRefillsFirstThenRestsOneFrame) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer(1, "Combo", false);
    timer.SetAutoStart(true);
    Recorder rec(timer);
    double valueAtLastTick = -1;
    // A second subscriber next to the recorder's, reading the value while the expiry is still
    // being reported. It finds 1.0, not -0.25, so the refill comes before OnLastTick.
    timer.OnLastTick().Subscribe([&] { valueAtLastTick = V(timer); });

    timer.Start(host);  // 0.75
    fx.Step(4);         // 0.5, 0.25, 0, expiry
    EXPECT_EQ(rec.Take(), (Log{"s1", "s0", "tick", "callback", "last"}));
    EXPECT_EQ(valueAtLastTick, 1.0);
    EXPECT_TRUE(timer.IsRunning());

    // The frame after the expiry leaves the refilled value alone; counting goes on one frame
    // later. A full automatic cycle is therefore one frame longer than a manual one.
    fx.Step(1);  // the rest frame
    EXPECT_EQ(V(timer), 1.0);
    fx.Step(1);
    EXPECT_EQ(V(timer), 0.75);
    // The old value still holds the expired one, so the interval's own second is not raised.
    EXPECT_EQ(rec.Take(), Log{});
    // 0.5, 0.25, 0, then expiry again, with the same event order as in the first round.
    fx.Step(4);
    EXPECT_EQ(rec.Take(), (Log{"s0", "tick", "callback", "last"}));
}

TYPED_TEST(CountdownTest, SettingValueRaisesNothingForTheJump) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer(5, "Career", false);
    Recorder rec(timer);
    timer.Start(host);
    EXPECT_EQ(rec.Take(), Log{"s5"});

    // 4.75 + 15 = 19.75. The remembered previous value has to move along with the new one,
    // otherwise the next step would compare 19 with 4 and raise an event for the jump. "s19" comes
    // later, when 19.0 falls to 18.75.
    timer.SetValue(timer.Value() + 15);  // 19.75: a checkpoint adds seconds
    fx.Step(1);                          // 19.5
    EXPECT_EQ(rec.Take(), Log{});
    fx.Step(3);  // 19.25, 19.0, 18.75
    EXPECT_EQ(rec.Take(), Log{"s19"});
}

TYPED_TEST(CountdownTest, StepSkippingSecondsRaisesOnlyThePreviousWholePart) {
    EngineFixture fx(0.24);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer("Skip", false);
    timer.SetInterval(2.9f);
    // The scale multiplies the frame time: 0.24 * 10 = 2.4 seconds in one step. The whole part
    // goes from 2 straight to 0, and second 1 gets no event of its own.
    timer.SetScale(10.0f);
    Recorder rec(timer);
    timer.Start(host);  // 2.9 - 2.4
    EXPECT_NEAR(V(timer), 0.5, 1e-5);
    EXPECT_EQ(rec.Take(), Log{"s2"});
}

TYPED_TEST(CountdownTest, RealTimeCountsThroughTheTinyPauseScale) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        EngineFixture fx(kQuarter, 0.00001f);
        auto* host = TimingHost::Create();
        Warm(fx);
        TypeParam timer(10, "Lobby", realTime);
        timer.Start(host);
        fx.Step(3);
        // Real time takes four frames of 0.25 off 10, the one in Start included, and gives 9.0.
        // Game time loses about 0.00001 in total, which the tolerance absorbs.
        EXPECT_NEAR(V(timer), realTime ? 9.0 : 10.0, 1e-4);
    }
}

// The game pauses from its per-frame code, after the frame's scaled time was handed out: a
// real-time countdown must count that frame's real duration, not scaled time over the new scale.
TYPED_TEST(CountdownTest, PausingMidFrameCountsOnlyTheRealFrame) {
    EngineFixture fx(kQuarter, 1.2f);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer(10, "Combo", true);
    int expiries = 0;
    timer.OnTick().Subscribe([&] { ++expiries; });
    timer.Start(host);  // 9.75
    // The scaled time of this frame is already 0.25 * 1.2 = 0.3 when the scale drops. Dividing it
    // by the new scale would give 30000 seconds and expire the timer at once; the real 0.25 gives
    // 9.5.
    host->onUpdate = [] { Time::SetTimeScale(0.00001f); };
    fx.Step(1);
    EXPECT_NEAR(V(timer), 9.5, 1e-5);
    EXPECT_EQ(expiries, 0);
}

TYPED_TEST(CountdownTest, RestartFromTheLastTickHandlerCountsOnce) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    TypeParam timer(1, "Start", false);
    int expiries = 0;
    // Start is called while the expiring routine is still on the stack. The counter limits this to
    // the first expiry, so the second one ends the timer for good.
    timer.OnLastTick().Subscribe([&] {
        if (++expiries == 1) timer.Start(host);
    });
    timer.Start(host);
    fx.Step(4);  // expiry, restarted inside the handler: 0.75
    EXPECT_EQ(expiries, 1);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(V(timer), 0.75);
    // One step per frame gives 0.5; if the old routine went on beside the new one, the value would
    // be 0.25.
    fx.Step(1);
    EXPECT_EQ(V(timer), 0.5);
    fx.Step(3);
    EXPECT_EQ(expiries, 2);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(ZorvTimer, PauseKeepsTheValueForEveryLaterStart) {
    struct Case {
        const char* name;
        bool pausedBefore;
        float beforeStart;
        float afterStart;
    };
    // Stop then Start restarts from the interval, unless the timer was ever paused.
    const Case cases[] = {{"never paused", false, 8.75f, 9.75f},
                          {"paused once before", true, 8.5f, 8.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture fx(kQuarter);
        auto* host = TimingHost::Create();
        Warm(fx);
        ZorvTimer timer(10.0f, "Race", false);
        timer.Start(host);
        if (c.pausedBefore) {
            timer.Pause();
            timer.Start(host);
        }
        fx.Step(4);
        timer.Stop();
        // Frames after Stop must not change the value.
        fx.Step(2);
        EXPECT_EQ(timer.Value(), c.beforeStart);
        timer.Start(host);
        EXPECT_EQ(timer.Value(), c.afterStart);
        // Start does not clear the paused flag here, which is why a single pause also affects
        // later starts.
        EXPECT_EQ(timer.IsPaused(), c.pausedBefore);
    }
}

TEST(ZorvTimer, ResetRefillsWithoutChangingTheRunningState) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer timer(4.0f, "Race", false);
    timer.Start(host);
    fx.Step(2);
    // The value is 3.25 at this point. Reset puts it back to 4.0 and leaves the routine in place,
    // so the next frame gives 3.75 without another Start.
    timer.Reset();
    EXPECT_EQ(timer.Value(), 4.0f);
    EXPECT_TRUE(timer.IsRunning());
    fx.Step(1);
    EXPECT_EQ(timer.Value(), 3.75f);
    timer.Stop();
    timer.Reset();
    EXPECT_FALSE(timer.IsRunning());
}

TEST(ZorvTimer, ScaleRefusesValuesThatWouldFreezeIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float given;
        float expected;
    };
    // Zero, negative and NaN scales fall back to 1. NaN needs its own row because it fails ordered
    // comparisons, so a plain "<= 0" check would let it through. The setter and the constructor
    // must agree.
    const Case cases[] = {{2.0f, 2.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {-1.0f, 1.0f}, {nan, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EngineFixture fx(kQuarter);
        ZorvTimer byProperty(1.0f, "p", false);
        byProperty.SetScale(c.given);
        EXPECT_EQ(byProperty.Scale(), c.expected);
        ZorvTimer byConstructor(1.0f, "c", c.given, false);
        EXPECT_EQ(byConstructor.Scale(), c.expected);
    }

    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer fast(10.0f, "Gear", 2.0f, false);
    // Scale 2 doubles the step to 0.5: 9.5 after Start, 9.0 after one frame.
    fast.Start(host);
    fx.Step(1);
    EXPECT_EQ(fast.Value(), 9.0f);
}

TEST(ZorvTimer, ConstructorsAndInterval) {
    EngineFixture fx;
    ZorvTimer bare("Bare", true);
    EXPECT_EQ(bare.Name(), "Bare");
    EXPECT_EQ(bare.Interval(), 0.0f);
    EXPECT_EQ(bare.Value(), 0.0f);
    EXPECT_EQ(bare.Scale(), 1.0f);
    EXPECT_FALSE(bare.IsRunning());
    EXPECT_FALSE(bare.IsPaused());
    EXPECT_FALSE(bare.AutoStart());

    ZorvTimer timer(3.5f, "Race", false);
    EXPECT_EQ(timer.Interval(), 3.5f);
    EXPECT_EQ(timer.Value(), 3.5f);
    // Changing the interval of an idle timer refills its value as well.
    timer.SetInterval(7.0f);
    EXPECT_EQ(timer.Value(), 7.0f);

    ZorvLongTimer longTimer(int64_t{86400} * 365, "Year", false);
    EXPECT_EQ(longTimer.Interval(), 31536000.0);
}

// A frozen time scale holds the countdown without leaving it marked running with nothing to
// step it: it counts on once time moves again.
TEST(ZorvTimer, ZeroTimeScaleHoldsTheCountdown) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        EngineFixture fx(kQuarter);
        auto* host = TimingHost::Create();
        Warm(fx);
        ZorvTimer timer(5.0f, "Race", realTime);
        timer.Start(host);
        // Start has already counted to 4.75. At scale zero the real-time timer holds as well,
        // unlike at the tiny pause scale, and both go on to 4.25 in the two frames after it is
        // lifted.
        Time::SetTimeScale(0.0f);
        fx.Step(3);
        EXPECT_EQ(timer.Value(), 4.75f);
        EXPECT_TRUE(timer.IsRunning());
        Time::SetTimeScale(1.0f);
        fx.Step(2);
        EXPECT_EQ(timer.Value(), 4.25f);
    }
}

TEST(ZorvTimer, OnlyTheLatestTickCallbackRuns) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    // The interval is shorter than one frame, so Start expires the timer before it returns and the
    // callback runs inside that call.
    ZorvTimer timer(0.1f, "Crash", false);
    Log log;
    timer.SetTickCallback([&] { log.push_back("first"); });
    timer.SetTickCallback([&] {
        log.push_back("second");
        timer.SetTickCallback([&] { log.push_back("third"); });  // replaced while it runs
    });
    timer.Start(host);
    EXPECT_EQ(log, Log{"second"});
    // The callback set during the first expiry takes effect from the next one: "third" is logged
    // now and was not logged before.
    timer.Start(host);
    EXPECT_EQ(log, (Log{"second", "third"}));
}

TEST(ZorvTimer, StartNeedsALiveActiveComponent) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer timer(5.0f, "Race", false);
    // A value that differs from the interval shows whether a refused Start touched the timer: it
    // must still be 2.0 afterwards, not 5.0 or 4.75.
    timer.SetValue(2.0f);
    // Created before the refused starts so that it collects their message, which has to contain
    // the timer's name.
    engine::LogCapture capture;

    timer.Start(nullptr);
    EXPECT_FALSE(timer.IsRunning());
    host->gameObject()->SetActive(false);
    timer.Start(host);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.Value(), 2.0f);
    EXPECT_TRUE(capture.Contains("Race"));

    host->gameObject()->SetActive(true);
    timer.Start(host);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.Value(), 4.75f);
}

TEST(ZorvTimer, DeactivatingTheHostEndsTheRoutine) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer timer(5.0f, "Race", false);
    timer.Start(host);
    host->gameObject()->SetActive(false);
    fx.Step(2);
    // Activating the host again does not revive its routine, so the value stays where Start left
    // it.
    host->gameObject()->SetActive(true);
    fx.Step(2);
    EXPECT_EQ(timer.Value(), 4.75f);
    // Still marked running: Stop then Start brings it back.
    EXPECT_TRUE(timer.IsRunning());
    timer.Stop();
    timer.Start(host);
    // The same number as before for another reason: Start refilled to 5.0 and took a fresh step.
    EXPECT_EQ(timer.Value(), 4.75f);
}

TEST(ZorvTimer, DelayedStartWaitsInRealTime) {
    EngineFixture fx(0.125, 0.00001f);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer timer(3.0f, "Delayed", true);
    // A value other than the interval makes the immediate refill to 3.0 visible while the start is
    // still pending.
    timer.SetValue(1.0f);
    timer.Start(host, 0.5f);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.Value(), 3.0f);  // reset at once
    // Three frames make 0.375 s of real time, short of the 0.5 s delay; the fourth completes it
    // and takes the first step. Measured in scaled time the delay would need 400,000 frames.
    fx.Step(3);
    EXPECT_EQ(timer.Value(), 3.0f);
    fx.Step(1);  // 0.5 s later: the first step
    EXPECT_NEAR(timer.Value(), 2.875f, 1e-5);
    fx.Step(1);
    EXPECT_NEAR(timer.Value(), 2.75f, 1e-5);

    // Zero starts at once.
    ZorvTimer now(3.0f, "Now", true);
    now.Start(host, 0.0f);
    EXPECT_NEAR(now.Value(), 2.875f, 1e-5);
}

TEST(ZorvTimer, DelayedStartIsDroppedByStopOrALaterStart) {
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer stopped(3.0f, "Stopped", false);
    stopped.Start(host, 0.25f);
    stopped.Stop();
    ZorvTimer restarted(3.0f, "Restarted", false);
    restarted.Start(host, 0.25f);
    restarted.Stop();
    restarted.Start(host, 0.5f);

    // After 0.25 s the dropped first start of "restarted" would have fired. Its valid one fires
    // after four frames with 2.875, and four more frames give 2.375.
    fx.Step(2);
    EXPECT_EQ(stopped.Value(), 3.0f);
    EXPECT_EQ(restarted.Value(), 3.0f);
    fx.Step(2);
    EXPECT_EQ(restarted.Value(), 2.875f);
    fx.Step(4);
    EXPECT_EQ(stopped.Value(), 3.0f);
    EXPECT_EQ(restarted.Value(), 2.375f);
}

TEST(ZorvTimer, DestroyedTimerIsNeverTouchedAgain) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    int events = 0;

    auto waiting = std::make_unique<ZorvTimer>(1.0f, "Waiting", false);
    waiting->OnTick().Subscribe([&] { ++events; });
    waiting->Start(host);
    // The host still holds the routine, which must notice that its timer is gone. The eight frames
    // below are enough for it to have expired otherwise.
    waiting.reset();

    // Destroyed by its own expiry handler: nothing further is raised.
    auto selfDestroying = std::make_unique<ZorvTimer>(0.5f, "Self", false);
    // Destroys the timer from within its own OnTick event. The callback and OnLastTick come after
    // OnTick, so either of them running would raise the count above 0.
    selfDestroying->OnTick().Subscribe([&] { selfDestroying.reset(); });
    selfDestroying->SetTickCallback([&] { ++events; });
    selfDestroying->OnLastTick().Subscribe([&] { ++events; });
    selfDestroying->Start(host);

    fx.Step(8);
    EXPECT_EQ(selfDestroying, nullptr);
    EXPECT_EQ(events, 0);
}

TEST(ZorvTimer, CopyIsIdleAndMoveKeepsCounting) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    ZorvTimer original(5.0f, "Race", 2.0f, true);
    int ticks = 0;
    original.OnIntegerSubTick().Subscribe([&](int) { ++ticks; });
    // Scale 2 makes each step 0.5. The step from 5 to 4.5 raises an event, so the count is cleared
    // to keep later checks apart.
    original.Start(host);  // 4.5
    ticks = 0;

    ZorvTimer copy(original);
    EXPECT_FALSE(copy.IsRunning());
    EXPECT_EQ(copy.Value(), 4.5f);
    EXPECT_EQ(copy.Interval(), 5.0f);
    EXPECT_EQ(copy.Scale(), 2.0f);
    EXPECT_EQ(copy.Name(), "Race");
    EXPECT_FALSE(copy.OnIntegerSubTick().HasSubscribers());

    // The running routine must follow the timer to its new address: the next frame has to count
    // moved down, not original.
    ZorvTimer moved(std::move(original));
    EXPECT_TRUE(moved.IsRunning());
    EXPECT_FALSE(original.IsRunning());  // NOLINT(bugprone-use-after-move): left idle on purpose
    fx.Step(1);
    EXPECT_EQ(moved.Value(), 4.0f);
    EXPECT_EQ(copy.Value(), 4.5f);

    copy = moved;  // assignment takes the settings, not the routine
    EXPECT_FALSE(copy.IsRunning());
    fx.Step(1);
    EXPECT_EQ(copy.Value(), 4.0f);
    EXPECT_EQ(moved.Value(), 3.5f);
    // 4.5 to 4.0 keeps the whole part; 4.0 to 3.5 leaves second 4 and raises the single event.
    EXPECT_EQ(ticks, 1);  // the subscriber went along with the move
}

TEST(ZorvLongTimer, WholeSecondsBeyondThirtyTwoBits) {
    EngineFixture fx(kQuarter);
    auto* host = TimingHost::Create();
    Warm(fx);
    // Five billion exceeds the 32-bit range. Near it, neighbouring float values lie 512 apart, so
    // a 0.25 step would vanish in a float; the exact 4,999,999,999.75 needs a double.
    ZorvLongTimer timer(int64_t{5'000'000'000}, "Long", false);
    std::vector<std::int64_t> seconds;
    timer.OnIntegerSubTick().Subscribe([&](std::int64_t s) { seconds.push_back(s); });
    timer.Start(host);
    EXPECT_EQ(timer.Value(), 4'999'999'999.75);
    EXPECT_EQ(seconds, std::vector<std::int64_t>{5'000'000'000});
}

}  // namespace
