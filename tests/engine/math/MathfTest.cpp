/*
 * Tests the scalar math helpers mainly at their edges: ties, NaN, infinities, integer limits,
 * angle wrap-around and zero-length frames. Most tests run a table of inputs through several
 * related functions, so overloads and variants are held to the same answers. The SmoothDamp tests
 * share RunSmoothDamp, which feeds position and velocity from one step into the next and records
 * the path for later checks. Where a test uses exact equality rather than a tolerance, the exact
 * value is part of the contract.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The sign of a zero in out matters too: -0.5 must round to -0.0.
struct RoundCase {
    float in;
    float out;
};

TEST(MathfRound, HalfGoesToEven) {
    // 0.49999997 is the float just below one half; adding 0.5 and flooring would turn it into 1,
    // because the sum itself rounds up. 8388609 is 2^23 + 1, where floats have no fraction left,
    // so it must come back unchanged.
    const std::vector<RoundCase> cases = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, -0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {0.49999997f, 0.0f},
        {2.4f, 2.0f},
        {2.6f, 3.0f},
        {-2.6f, -3.0f},
        {0.0f, 0.0f},
        {8388609.0f, 8388609.0f},
        {1e30f, 1e30f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundHalfEven(c.in), c.out);
        // 0.0 and -0.0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(Mathf::RoundHalfEven(c.in)), std::signbit(c.out));
        EXPECT_EQ(Mathf::Round(c.in), c.out);
        EXPECT_EQ(Mathf::RoundHalfEven(static_cast<double>(c.in)), static_cast<double>(c.out));
        // The expected integer is derived from the rounded float, so 1e30 is expected to saturate
        // at INT_MAX.
        EXPECT_EQ(Mathf::RoundToInt(c.in), Mathf::SaturatingToInt(c.out));
    }
    // Doubles keep their own precision: this tie does not exist as a float.
    EXPECT_EQ(Mathf::RoundHalfEven(4503599627370495.5), 4503599627370496.0);
    // 494.5 falls to the even 494, while 495.5 above rises to the even 496, which is 2^52.
    EXPECT_EQ(Mathf::RoundHalfEven(4503599627370494.5), 4503599627370494.0);
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(Mathf::RoundHalfEven(kNaN)));
    EXPECT_EQ(Mathf::RoundHalfEven(-kInf), -kInf);
}

TEST(MathfRound, IndependentOfTheRoundingMode) {
    // The rounding mode outlives this function, so it has to be restored, or later tests would run
    // rounding downwards. The expectations wait until after that.
    const int saved = std::fegetround();
    std::fesetround(FE_DOWNWARD);
    // volatile forces the values to be read at run time; otherwise the compiler could work out the
    // results in advance under the default mode. Rounding that followed the current mode would
    // give 3 for 3.5 and -3 for -2.5.
    volatile float a = 2.5f;
    volatile float b = 3.5f;
    volatile float c = -2.5f;
    const float ra = Mathf::RoundHalfEven(a);
    const float rb = Mathf::RoundHalfEven(b);
    const float rc = Mathf::RoundHalfEven(c);
    std::fesetround(saved);
    EXPECT_EQ(ra, 2.0f);
    EXPECT_EQ(rb, 4.0f);
    EXPECT_EQ(rc, -2.0f);
}

TEST(MathfConvert, SaturatesInsteadOfOverflowing) {
    struct Case {
        float in;
        int truncated;  // SaturatingToInt / TruncToInt
        int rounded;
        int floored;
        int ceiled;
    };
    // The row for -2.5 tells the four conversions apart: truncating gives -2, the tie goes to the
    // even -2, flooring gives -3 and ceiling gives -2. INT_MAX has no exact float; the nearest is
    // 2^31, which is already out of range and must clamp, while -2^31 is exactly INT_MIN.
    const std::vector<Case> cases = {
        {kNaN, 0, 0, 0, 0},
        {kInf, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {2.7f, 2, 3, 2, 3},
        {-2.7f, -2, -3, -3, -2},
        {-2.5f, -2, -2, -3, -2},
        {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},  // largest below 2^31
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::SaturatingToInt(c.in), c.truncated);
        EXPECT_EQ(Mathf::TruncToInt(c.in), c.truncated);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.rounded);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floored);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceiled);
        // Widening to double is exact, so the double overload must agree on each row.
        EXPECT_EQ(Mathf::SaturatingToInt(static_cast<double>(c.in)), c.truncated);
    }
}

TEST(MathfConvert, DoubleAndInt64Limits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Mathf::SaturatingToInt(2147483647.9), INT_MAX);
    // Dropping the fraction gives -2147483648, which still fits; the next line goes one whole unit
    // further and must clamp.
    EXPECT_EQ(Mathf::SaturatingToInt(-2147483648.9), INT_MIN);
    EXPECT_EQ(Mathf::SaturatingToInt(-2147483649.0), INT_MIN);
    EXPECT_EQ(Mathf::SaturatingToInt(nan), 0);

    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Mathf::SaturatingToInt64(nan), 0);
    EXPECT_EQ(Mathf::SaturatingToInt64(inf), kMax);
    EXPECT_EQ(Mathf::SaturatingToInt64(-inf), kMin);
    // 3e9 is beyond int but well within 64 bits, so it shows that the value does not pass through
    // a 32-bit conversion.
    EXPECT_EQ(Mathf::SaturatingToInt64(3e9), 3000000000LL);
    EXPECT_EQ(Mathf::SaturatingToInt64(-3e9), -3000000000LL);
    EXPECT_EQ(Mathf::SaturatingToInt64(-2.7), -2);
    // This is 2^63, one more than kMax, which a double cannot hold exactly. The negative
    // counterpart on the next line is exactly kMin.
    EXPECT_EQ(Mathf::SaturatingToInt64(9223372036854775808.0), kMax);
    EXPECT_EQ(Mathf::SaturatingToInt64(-9223372036854775808.0), kMin);
    EXPECT_EQ(Mathf::SaturatingToInt64(1e19), kMax);
    EXPECT_EQ(Mathf::SaturatingToInt64(-1e19), kMin);
}

TEST(MathfAngles, DeltaAndLerpWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180 inclusive, so a half turn comes out as +180 even
    // for a target of -180. From 350 to 10 the raw difference of -340 gains 360 and becomes 20;
    // from 0 to 181 it loses 360 and becomes -179.
    const std::vector<Case> deltas = {
        {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f}, {180.0f, 0.0f, 180.0f},  {0.0f, 540.0f, 180.0f},
        {720.0f, 0.0f, 0.0f},    {-10.0f, 10.0f, 20.0f},  {0.0f, 181.0f, -179.0f},
    };
    for (const auto& c : deltas) {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }

    // The result is not wrapped: 350 plus half of the 20 degree difference is reported as 360, not
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    // 270 is reached by going back 90 degrees, so halfway is -45.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);  // t clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The 30 degree step exceeds the 20 degrees left, so the target is returned as given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfAngles, RepeatAndPingPong) {
    // The result stays in the half-open range from 0 up to the length: -1 wraps to 359, and 360
    // itself gives 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(360.0f, 360.0f), 0.0f);
    // The wave has a period of twice the length, here 4. 3 is on the way down, 4 - 3 = 1; 5
    // repeats 1; and -1 behaves like 3. Unlike Repeat, the length itself is reached.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.0f, 2.0f), 2.0f);
}

// Steps a float SmoothDamp and checks the path never passes the target.
struct DampRun {
    // Holds the position after each step; the starting position is not included.
    std::vector<float> values;
    // SmoothDamp reads and updates this through a reference, so it carries the motion between
    // steps and ends as the final speed.
    float velocity = 0.0f;
};

DampRun RunSmoothDamp(float from, float to, float smoothTime, float maxSpeed, float dt, int steps) {
    DampRun run;
    float current = from;
    for (int i = 0; i < steps; ++i) {
        current = Mathf::SmoothDamp(current, to, run.velocity, smoothTime, maxSpeed, dt);
        run.values.push_back(current);
    }
    return run;
}

TEST(MathfSmoothDamp, ReachesTargetWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime;
    };
    // The last case has a smooth time of zero, which must still give a finite path that respects
    // the same bounds.
    const std::vector<Case> cases = {
        {0.0f, 10.0f, 0.3f}, {10.0f, 0.0f, 0.3f}, {-5.0f, 5.0f, 1.0f}, {0.0f, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " in " << c.smoothTime);
        // 1200 steps of 1/60 s make 20 seconds, long compared with the largest smooth time of 1
        // second.
        const DampRun run =
            RunSmoothDamp(c.from, c.to, c.smoothTime, Mathf::Infinity, 1.0f / 60.0f, 1200);
        // Multiplying by the direction lets one pair of checks serve both ways: moving from 10 to
        // 0, a value of 2 gives (2 - 0) * -1 = -2, which counts as not yet there.
        const float dir = c.to > c.from ? 1.0f : -1.0f;
        float previous = c.from;
        for (float v : run.values) {
            EXPECT_LE((v - c.to) * dir, 0.0f) << "passed the target";
            EXPECT_GE((v - previous) * dir, 0.0f) << "moved backwards";
            previous = v;
        }
        // The spring closes in to within rounding and comes to rest.
        EXPECT_NEAR(run.values.back(), c.to, 1e-5f);
        EXPECT_NEAR(run.velocity, 0.0f, 1e-4f);
    }
}

TEST(MathfSmoothDamp, MaxSpeedLimitsEachStep) {
    const float maxSpeed = 5.0f;
    const float dt = 0.02f;
    // 500 steps of 0.02 s last 10 seconds, so at 5 units per second at most about 50 of the 100
    // units are covered and the target stays out of reach.
    const DampRun run = RunSmoothDamp(0.0f, 100.0f, 0.1f, maxSpeed, dt, 500);
    float previous = 0.0f;
    float fastest = 0.0f;
    for (float v : run.values) {
        fastest = std::max(fastest, (v - previous) / dt);
        previous = v;
    }
    // The small margin absorbs float error from subtracting neighbouring positions and dividing by
    // a short dt.
    EXPECT_LE(fastest, maxSpeed * 1.001f);
    EXPECT_GT(fastest, maxSpeed * 0.85f);  // the limit, not the spring, set the pace
    // Without the limit the same spring is far faster.
    const DampRun free = RunSmoothDamp(0.0f, 100.0f, 0.1f, Mathf::Infinity, dt, 1);
    // A single step is enough: the average speed over the first frame already exceeds 50 units per
    // second.
    EXPECT_GT(free.values[0] / dt, 10.0f * maxSpeed);
}

TEST(MathfSmoothDamp, LandsExactlyWhenTheStepWouldPass) {
    // A long step would carry the spring past the target: it stops on it, at rest.
    float velocity = 40.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.1f, Mathf::Infinity, 0.5f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Repeats the case in the falling direction, since a passing check written for rising values
    // alone would miss it.
    velocity = -40.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 0.0f, velocity, 0.1f, Mathf::Infinity, 0.5f), 0.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Already on the target.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.1f, Mathf::Infinity, 0.02f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, TinySmoothTimeIsFloored) {
    float v1 = 0.0f;
    float v2 = 0.0f;
    const float a = Mathf::SmoothDamp(0.0f, 1.0f, v1, 0.0f, Mathf::Infinity, 0.016f);
    // Both smooth times lie at or below the minimum, so they are raised to the same value and the
    // results match exactly.
    const float b = Mathf::SmoothDamp(0.0f, 1.0f, v2, 0.0001f, Mathf::Infinity, 0.016f);
    EXPECT_EQ(a, b);
    EXPECT_EQ(v1, v2);
    EXPECT_LE(a, 1.0f);
}

TEST(MathfSmoothDamp, ZeroFrameTimeKeepsVelocityFinite) {
    // At the target on a zero-length frame (a paused game): no 0/0.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 3.0f;
    const float out = Mathf::SmoothDamp(4.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    // No time passes, so the position must not move. The velocity need only be finite; its exact
    // value is left open.
    EXPECT_EQ(out, 4.0f);
    EXPECT_TRUE(std::isfinite(velocity));

    velocity = 0.0f;
    // 90 and 450 are the same direction, so the angle form also meets zero distance on a
    // zero-length frame.
    Mathf::SmoothDampAngle(90.0f, 450.0f, velocity, 0.3f, 0.0f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(MathfSmoothDamp, ShortFormHasNoSpeedLimit) {
    float v1 = 0.0f;
    float v2 = 0.0f;
    for (int i = 0; i < 10; ++i) {
        // The position comes from the loop counter, so both forms get identical input on each
        // pass; just the velocities carry over, one per form.
        const float a = Mathf::SmoothDamp(static_cast<float>(i), 50.0f, v1, 0.2f, 0.02f);
        const float b =
            Mathf::SmoothDamp(static_cast<float>(i), 50.0f, v2, 0.2f, Mathf::Infinity, 0.02f);
        EXPECT_EQ(a, b);
        EXPECT_EQ(v1, v2);
    }
}

TEST(MathfSmoothDamp, AngleGoesThroughThreeSixty) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 600; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
        // The angle is allowed to run past 360 instead of wrapping, so the short way from 350 to
        // 10 appears as a climb to 370. ASSERT ends the test at the first bad step.
        ASSERT_GE(angle, 350.0f) << "turned the long way at step " << i;
        ASSERT_LE(angle, 370.0f);
    }
    EXPECT_FLOAT_EQ(angle, 370.0f);
}

TEST(MathfBasics, EdgeValues) {
    // Zero counts as positive, whichever sign the zero itself carries.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    // The true magnitude, 2^31, does not fit an int, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    // An empty list yields 0 rather than an error.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Min(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::Max({1.0f, 5.0f, 3.0f}), 5.0f);
    EXPECT_EQ(Mathf::Min({4, -2, 7}), -2);
    // Mixed arguments compute in float instead of being ambiguous.
    EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0.0f, 2.5f), 2.5f);
    // Equal ends would divide by zero; the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 10.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    // The ends may be reversed: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
    // The step of 5 is longer than the distance of 1, so the move stops on the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 2.0f), -2.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::IsFinite(kNaN));
    EXPECT_FALSE(Mathf::IsFinite(-kInf));
    EXPECT_TRUE(Mathf::IsFinite(3e38f));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Halving Epsilon underflows to zero, which shows that no smaller positive float exists.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(MathfPowerOfTwo, Table) {
    struct Case {
        int in, next, closest;
        bool isPower;
    };
    // Inputs below 1 give 0. A tie goes up: 3 lies midway between 2 and 4 and gives 4, and 6 gives
    // 8, while 5 is nearer to 4. Above 2^30 the next power would not fit an int, so INT_MAX gives
    // 2^30 and the "next" power can be smaller than its input.
    const std::vector<Case> cases = {
        {-5, 0, 0, false},
        {0, 0, 0, false},
        {1, 1, 1, true},
        {2, 2, 2, true},
        {3, 4, 4, false},
        {5, 8, 4, false},
        {6, 8, 8, false},
        {7, 8, 8, false},
        {1024, 1024, 1024, true},
        {1025, 2048, 1024, false},
        {1 << 30, 1 << 30, 1 << 30, true},
        {INT_MAX, 1 << 30, 1 << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower);
    }
    // INT_MIN has a single bit set, so a bit test alone would accept it; the sign has to be
    // checked as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(INT_MIN));
}

TEST(MathfGamma, CurvesInvertEachOther) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404114f, 1e-6f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.21404114f), 0.5f, 1e-6f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
    EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0f), 0.0f);
    // The sRGB curve is straight near zero and a power curve above that; 0.001 and 0.03 exercise
    // the straight part and the rest the power part.
    for (float v : {0.001f, 0.03f, 0.1f, 0.5f, 0.9f, 0.999f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 2e-6f) << v;
    }
}

}  // namespace
}  // namespace engine
