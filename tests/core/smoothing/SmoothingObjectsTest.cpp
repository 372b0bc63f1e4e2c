/*
 * Checks three stepping helpers: a timed linear blend, a damped approach for plain values and one
 * for angles in degrees. Each object carries state between calls, elapsed time in the first and
 * velocity in the damped ones, so a sequence needs an object of its own. The damped helpers also
 * need their last result passed back in as the current value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/smoothing/ZorvLerp.h"
#include "core/smoothing/ZorvSmoothDamp.h"
#include "core/smoothing/ZorvSmoothDampAngle.h"
#include "engine/testing/EngineFixture.h"

namespace vd {
namespace {

// Advances the caller's object, so a second call would continue where the first one stopped.
std::vector<float> Steps(ZorvLerp& lerp, float dT, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(lerp.Lerp(dT));
    return values;
}

TEST(ZorvLerp, ReturnsTheValueBeforeEachAdvance) {
    ZorvLerp lerp(0, 10, 1);
    // The fifth call is the first to see a full second elapsed, and from then on the end value is
    // held.
    EXPECT_EQ(Steps(lerp, 0.25f, 6), (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 10}));
    lerp.Reset();
    EXPECT_EQ(lerp.Lerp(0.25f), 0);

    ZorvLerp byArgument(0, 10, 100);
    // The duration argument takes the place of the stored 100: after 0.5 s of 1 s the second call
    // gives 5.
    EXPECT_EQ(byArgument.Lerp(0.5f, 1), 0);
    EXPECT_EQ(byArgument.Lerp(0.5f, 1), 5);
    EXPECT_EQ(byArgument.Lerp(0.5f, 0), 10) << "a zero duration counts as 0.001 s";
}

TEST(ZorvLerp, DefaultsAndDurationFloor) {
    ZorvLerp plain;
    EXPECT_EQ(plain.From, 0);
    EXPECT_EQ(plain.To, 1);
    EXPECT_EQ(plain.Duration, 1);

    ZorvLerp instant(3, 8, 0);
    EXPECT_EQ(instant.Duration, 0.001f);
    EXPECT_EQ(Steps(instant, 0.001f, 3), (std::vector<float>{3, 8, 8}));
}

TEST(ZorvLerp, ZeroDurationFromInitNeverTurnsIntoNaN) {
    ZorvLerp lerp;
    lerp.Init(0, 10, 0);
    EXPECT_EQ(lerp.Duration, 0) << "Init keeps the value it is given";
    // The fraction would be 0/0 here, and the start value is expected instead. The next call still
    // sees no elapsed time. The one after it has 0.02 s over zero and must give the end value.
    EXPECT_EQ(lerp.Lerp(0), 0);  // a zero step over a zero duration
    EXPECT_EQ(lerp.Lerp(0.02f), 0);
    EXPECT_EQ(lerp.Lerp(0.02f), 10);
    EXPECT_EQ(lerp.Lerp(0.02f), 10);
}

TEST(ZorvLerp, ShortDurationFromInitIsTakenAsItIs) {
    // Only the creation and the duration argument are floored at 0.001 s.
    ZorvLerp lerp;
    lerp.Init(0, 10, 0.0005f);
    const std::vector<float> values = Steps(lerp, 0.0001f, 7);
    // Each step is a fifth of the 0.0005 s, so the value rises by 2. With a floor of 0.001 s it
    // would rise by only 1.
    const float expected[] = {0, 2, 4, 6, 8, 10, 10};
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-4f) << "step " << i;
}

TEST(ZorvSmoothDamp, ZeroSmoothTimeActsAsTheFloorAndNeverOvershoots) {
    ZorvSmoothDamp zero;
    ZorvSmoothDamp floor;
    float a = 0;
    float b = 0;
    for (int i = 0; i < 5; ++i) {
        a = zero.SmoothDamp(a, 5, 0, engine::Mathf::Infinity, 0.02f);
        // This object is given 0.0001 directly. Equal values and velocities at every step show
        // that a smooth time of 0 is treated as that number.
        b = floor.SmoothDamp(b, 5, 0.0001f, engine::Mathf::Infinity, 0.02f);
        EXPECT_EQ(a, b);
        EXPECT_EQ(zero.mRefVelocity, floor.mRefVelocity);
        EXPECT_LE(a, 5.0f);
    }
    EXPECT_NEAR(a, 5.0f, 1e-6f);
}

TEST(ZorvSmoothDamp, MaxSpeedLimitsTheWorkingTarget) {
    // maxSpeed 2 and smoothTime 0.5: the working target is at most 1 from current, so even a
    // very long step ends there.
    ZorvSmoothDamp damp;
    const float out = damp.SmoothDamp(0, 100, 0.5f, 2, 50);
    EXPECT_LE(out, 1.0f);
    EXPECT_NEAR(out, 1.0f, 1e-3f);

    ZorvSmoothDamp down;
    // The same limit downwards: 2 times 0.5 allows a distance of 1, so the value cannot fall below
    // 9.
    EXPECT_GE(down.SmoothDamp(10, -100, 0.5f, 2, 50), 9.0f);
}

TEST(ZorvSmoothDamp, PassingTheTargetLandsOnItAndStops) {
    struct Case {
        float current;
        float target;
        float velocity;
    };
    for (Case c : {Case{0, 1, 50}, Case{1, 0, -50}}) {
        ZorvSmoothDamp damp;
        damp.mRefVelocity = c.velocity;  // fast enough to overshoot in one step
        EXPECT_EQ(damp.SmoothDamp(c.current, c.target, 0.3f, engine::Mathf::Infinity, 0.1f),
                  c.target);
        // The velocity is cleared too, or the next step would carry the value past the target.
        EXPECT_EQ(damp.mRefVelocity, 0.0f);
    }
}

TEST(ZorvSmoothDamp, ShortFormsStepByTheFrameTime) {
    engine::testkit::EngineFixture fx(0.02, 1.2f);
    // Runs one frame, so that the short forms and the explicit calls read the same frame time.
    fx.Step();
    ZorvSmoothDamp framed;
    ZorvSmoothDamp explicitStep;
    EXPECT_EQ(
        framed.SmoothDamp(0, 10, 0.3f),
        explicitStep.SmoothDamp(0, 10, 0.3f, engine::Mathf::Infinity, engine::Time::deltaTime()));
    ZorvSmoothDampAngle angle;
    ZorvSmoothDampAngle explicitAngle;
    EXPECT_EQ(angle.SmoothDampAngle(0, 90, 0.3f, 50),
              explicitAngle.SmoothDampAngle(0, 90, 0.3f, 50, engine::Time::deltaTime()));
}

TEST(ZorvSmoothDampAngle, TakesTheShorterWayRound) {
    ZorvSmoothDampAngle damp;
    float angle = 350;
    float previous = angle;
    for (int i = 0; i < 200; ++i) {
        angle = damp.SmoothDampAngle(angle, 10, 0.1f, engine::Mathf::Infinity, 0.02f);
        EXPECT_GE(angle, previous) << "up through 360, never down through 180";
        previous = angle;
    }
    // The result is not wrapped: from 350 the way to 10 is 20 degrees up, which ends at 370.
    EXPECT_NEAR(angle, 370.0f, 0.01f);

    struct Case {
        float current;
        float target;
    };
    // Both ways round are equally long here. Even 0 to -180 must go up, although the target is the
    // smaller number.
    for (Case c : {Case{0, 180}, Case{0, -180}, Case{90, 270}}) {
        ZorvSmoothDampAngle half;
        EXPECT_GT(half.SmoothDampAngle(c.current, c.target, 0.5f, engine::Mathf::Infinity, 0.02f),
                  c.current)
            << "a half turn goes the positive way: " << c.current << " to " << c.target;
    }
}

}  // namespace
}  // namespace vd
