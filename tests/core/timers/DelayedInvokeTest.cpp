/*
 * Checks when a DelayedInvoke makes its call, with which arguments, and what prevents it. A delay
 * of zero calls at once and needs no host; other delays wait in real time on a host component
 * while the test steps frames. Cancel reaches the calls pending on that object, and a host that is
 * deactivated or destroyed drops its calls. The callbacks write to local variables, so the tests
 * see both the number of calls and their order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "tests/core/TimingHost.h"

using engine::Time;
using engine::testkit::EngineFixture;
using vd::DelayedInvoke;
using vd::testing::TimingHost;
using Log = std::vector<std::string>;

namespace {

TEST(DelayedInvoke, ZeroDelayCallsBeforeReturning) {
    EngineFixture fx;
    auto* host = TimingHost::Create();
    DelayedInvoke invoke;
    Log log;
    invoke.InvokeLater(host, 0.0f, [&] { log.push_back("now"); });
    invoke.InvokeLater<bool>(
        host, 0.0f, [&](bool b) { log.push_back(b ? "true" : "false"); }, true);
    // No frame was stepped, so both entries must have been written before InvokeLater returned.
    EXPECT_EQ(log, (Log{"now", "true"}));
    // An error of a call made at once reaches the caller.
    EXPECT_THROW(invoke.InvokeLater(host, 0.0f, [] { throw std::runtime_error("boom"); }),
                 std::runtime_error);
}

TEST(DelayedInvoke, FiresInTheFirstFramePastTheDelayEvenWhenPaused) {
    // At this time scale 100 frames are 2 s of real time but almost no game time, so a wait in
    // game time would not end within the loop below.
    EngineFixture fx(0.02, 0.00001f);
    auto* host = TimingHost::Create();
    fx.Step(3);
    const double scheduledAt = Time::realtimeSinceStartup();
    double firedAt = -1;
    DelayedInvoke invoke;
    invoke.InvokeLater(host, 0.5f, [&] { firedAt = Time::realtimeSinceStartup(); });

    for (int frame = 0; frame < 100 && firedAt < 0; ++frame) {
        fx.Step();
        const bool due = Time::realtimeSinceStartup() >= scheduledAt + 0.5;
        // Compared on each frame in both directions: a call before the delay has passed fails, and
        // so does one that misses the first frame after it.
        ASSERT_EQ(firedAt >= 0, due) << "frame " << frame;
    }
    ASSERT_GE(firedAt, 0);
    EXPECT_NEAR(firedAt - scheduledAt, 0.5, 0.021);
}

TEST(DelayedInvoke, CancelDropsEveryPendingCallForGood) {
    // 0.125 s is exact in binary, so the delays in this test fall exactly on a frame: 0.25 s is
    // two frames and 1 s is eight.
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    fx.Step(2);
    DelayedInvoke invoke;
    Log log;
    invoke.InvokeLater(host, 1.0f, [&] { log.push_back("first"); });
    invoke.InvokeLater<int>(
        host, 0.75f, [&](int n) { log.push_back("second " + std::to_string(n)); }, 2);
    // Four frames are 0.5 s, so both the 0.75 s and the 1 s call are still pending at the cancel.
    fx.Step(4);  // half-way
    invoke.Cancel();
    // A later call runs, and does not revive the cancelled ones.
    invoke.InvokeLater(host, 0.25f, [&] { log.push_back("after cancel"); });
    // Another 1.5 s passes, well beyond the time at which the cancelled calls were due, so one
    // brought back by the new call would appear in the log.
    fx.Step(12);
    EXPECT_EQ(log, Log{"after cancel"});

    // An empty action schedules nothing and leaves earlier cancels in force.
    invoke.InvokeLater(host, 0.25f, [&] { log.push_back("cancelled again"); });
    invoke.Cancel();
    // The empty function comes right after the cancel. If it counted as a new schedule that lifts
    // the cancel, the call made just before it would show up in the log.
    invoke.InvokeLater(host, 0.25f, std::function<void()>{});
    fx.Step(4);
    EXPECT_EQ(log, Log{"after cancel"});
}

TEST(DelayedInvoke, ArgumentsAreCapturedWhenScheduled) {
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    fx.Step(2);
    DelayedInvoke invoke;
    std::string seen;
    int n = 7;
    std::string text = "plate";
    invoke.InvokeLater<int>(
        host, 0.25f, [&](int a) { seen += std::to_string(a) + ";"; }, n);
    invoke.InvokeLater<int, std::string>(
        host, 0.25f, [&](int a, std::string b) { seen += std::to_string(a) + b + ";"; }, n, text);
    invoke.InvokeLater<bool, int, float>(
        host, 0.25f,
        [&](bool a, int b, float c) { seen += (a ? "t" : "f") + std::to_string(b + int(c)) + ";"; },
        true, n, 0.5f);
    invoke.InvokeLater<int, int, int, int>(
        host, 0.25f,
        [&](int a, int b, int c, int d) { seen += std::to_string(a + b + c + d) + ";"; }, 1, 2, 3,
        n);
    // Changed after scheduling but before any call is made. The calls must still see 7 and plate,
    // so arguments are stored by value; the third one gives 7 + int(0.5) = 7 and the last 1 + 2 +
    // 3 + 7 = 13.
    n = 0;
    text = "changed";
    fx.Step(3);
    EXPECT_EQ(seen, "7;7plate;t7;13;");  // scheduling order for equal delays
}

TEST(DelayedInvoke, NegativeDelayWaitsForTheNextFrame) {
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    fx.Step(2);
    bool called = false;
    // A negative delay is not treated like zero: nothing runs inside the constructor, and the call
    // comes with the next frame. The object is a temporary that is gone after this line.
    DelayedInvoke(host, -1.0f, [&] { called = true; });
    EXPECT_FALSE(called);
    fx.Step(1);
    EXPECT_TRUE(called);
}

// Owners often create one per call and keep it only to be able to cancel: the call must survive
// the object, and a moved object still cancels what it scheduled.
TEST(DelayedInvoke, CallsOutliveTheObjectAndFollowAMove) {
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    fx.Step(2);
    Log log;
    DelayedInvoke(host, 0.25f, [&] { log.push_back("temporary"); });
    {
        auto owned =
            std::make_unique<DelayedInvoke>(host, 0.25f, [&] { log.push_back("destroyed owner"); });
    }
    DelayedInvoke first(host, 0.25f, [&] { log.push_back("moved"); });
    // The pending call moves along with the object, so from here on cancelling it is up to second.
    // That is why moved is missing from the log.
    DelayedInvoke second(std::move(first));
    DelayedInvoke copy(second);
    copy.Cancel();  // a copy is a new object: its cancel reaches nothing of the original
    second.Cancel();
    fx.Step(3);
    EXPECT_EQ(log, (Log{"temporary", "destroyed owner"}));
}

TEST(DelayedInvoke, InactiveHostNeverMakesTheCall) {
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    auto* other = TimingHost::Create("Other");
    fx.Step(2);
    int calls = 0;
    DelayedInvoke invoke;
    invoke.InvokeLater(host, 0.25f, [&] { ++calls; });
    invoke.InvokeLater(other, 0.25f, [&] { ++calls; });
    // One host is deactivated and the other destroyed, both with a call still pending.
    host->gameObject()->SetActive(false);
    engine::Destroy(other->gameObject());
    fx.Step(4);
    // Activating the host again does not resume the wait. The call was dropped for good, so an
    // owner that still wants it has to schedule it again.
    host->gameObject()->SetActive(true);
    fx.Step(4);
    EXPECT_EQ(calls, 0);
}

TEST(DelayedInvoke, UnusableInputIsRefusedWithALogLine) {
    EngineFixture fx(0.125);
    auto* host = TimingHost::Create();
    fx.Step(2);
    // Created before the refused calls, since it has to be in place when they write their lines.
    engine::LogCapture capture;
    int calls = 0;
    DelayedInvoke invoke;
    invoke.InvokeLater(nullptr, 0.25f, [&] { ++calls; });
    invoke.InvokeLater(host, std::numeric_limits<float>::quiet_NaN(), [&] { ++calls; });
    fx.Step(4);
    EXPECT_EQ(calls, 0);
    // One line for the null host and one for the delay that is not a number. Neither call throws,
    // so the log is the sign of a refusal.
    EXPECT_EQ(capture.Lines().size(), 2u);
    invoke.InvokeLater(nullptr, 0.0f, [&] { ++calls; });  // no wait, no component needed
    EXPECT_EQ(calls, 1);
}

}  // namespace
