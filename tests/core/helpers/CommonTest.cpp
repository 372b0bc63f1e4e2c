/*
 * Checks easing, damping and a stateful mover that accelerates, cruises and brakes toward a
 * target. The mover tests feed each returned value back in as the next current value, as the mover
 * keeps its speed and plan between calls but is handed the position. A remaining plan distance of
 * exactly zero is the sign that it has landed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/helpers/Common.h"

namespace vd {
namespace {

TEST(Common, SmoothStepClampsAndEases) {
    struct Case {
        float t;
        float expected;
    };
    // The curve is 3t² - 2t³ scaled to the range: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, hence
    // 1.5625 of 10. Values of t outside 0 to 1 are clamped.
    for (Case c :
         {Case{-1, 0}, Case{0, 0}, Case{0.25f, 1.5625f}, Case{0.5f, 5}, Case{1, 10}, Case{2, 10}})
        EXPECT_FLOAT_EQ(Common::SmoothStep(0, 10, c.t), c.expected) << c.t;
}

TEST(Common, InertialDampPullsTowardTheTarget) {
    // Each call covers dt / time of the remaining gap: 0.1 / 1 takes 10 down to 9, and 0.25 / 0.5
    // goes half way from 0 to 10.
    EXPECT_FLOAT_EQ(Common::InertialDamp(10, 0, 1, 0.1f), 9);
    EXPECT_FLOAT_EQ(Common::InertialDamp(0, 10, 0.5f, 0.25f), 5);
    // No smoothing time: there at once, never infinity or NaN.
    EXPECT_EQ(Common::InertialDamp(3, 7, 0, 0.02f), 7);
    EXPECT_EQ(Common::InertialDamp(7, 7, 0, 0.02f), 7);
    EXPECT_EQ(Common::InertialDamp(3, 7, -1, 0.02f), 7);
}

TEST(Common, AppsCountAsInstalledOffThePhone) {
    EXPECT_TRUE(Common::IsAppInstalled("com.example"));
}

struct Trace {
    std::vector<float> values;
    std::vector<float> speeds;
};

// Feeds each result back in, as the callers do, until the mover lands or gives up.
Trace Drive(Common::Smoothing& mover, float from, float target, float speed, float acc, float dt,
          int maxSteps = 1000) {
    Trace run;
    float value = from;
    for (int i = 0; i < maxSteps; ++i) {
        value = mover.Smooth(dt, value, target, speed, acc);
        run.values.push_back(value);
        run.speeds.push_back(mover.mCurrentSpeed);
        // Tested after the step is recorded, so the landing value is the last entry. A mover that
        // never lands stops at maxSteps and fails the caller's checks instead of looping.
        if (mover.mTotalDistanceABS == 0.0f) break;
    }
    return run;
}

TEST(CommonSmoothing, AcceleratesCruisesAndLandsExactlyOnTheTarget) {
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        Common::Smoothing mover;
        // Acceleration 10 over 0.1 s adds 1 to the speed per step, so top speed 5 is reached at
        // the fifth step. Braking from 5 takes 25 / 20 = 1.25 units, which leaves room to cruise
        // within a distance of 10.
        const Trace run = Drive(mover, 0, 10 * sign, 5, 10, 0.1f);
        ASSERT_GT(run.values.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(run.speeds[static_cast<std::size_t>(i)], sign * (i + 1), 1e-5f)
                << "step " << i;
        EXPECT_NEAR(run.speeds[5], 5 * sign, 1e-5f) << "top speed reached, cruising";
        float previous = 0;
        for (float v : run.values) {
            // Multiplying by sign lets the same comparisons serve the upward and the downward run.
            EXPECT_GE(v * sign, previous * sign) << "never turns back";
            EXPECT_LE(v * sign, 10.0f) << "never passes the target";
            previous = v;
        }
        EXPECT_EQ(run.values.back(), 10 * sign);
        EXPECT_EQ(mover.mTotalDistanceABS, 0.0f) << "no plan left";
        EXPECT_EQ(mover.mCurrentSpeed, 0.0f);
        EXPECT_EQ(mover.mAccDistance, 0.0f);
        EXPECT_TRUE(mover.IsMergered(run.values.back(), 10 * sign));
    }
}

TEST(CommonSmoothing, ShortPlanTurnsToBrakingHalfWay) {
    Common::Smoothing mover;
    // Speeding up over half the distance gives at most about sqrt(2 * 10 * 0.5) = 3.2, far below
    // the 100 allowed. The peak must also come before the last step, which shows that braking took
    // place.
    const Trace run = Drive(mover, 0, 1, 100, 10, 0.05f);
    EXPECT_EQ(run.values.back(), 1.0f);
    const auto peak = std::max_element(run.speeds.begin(), run.speeds.end());
    EXPECT_LT(*peak, 100.0f) << "too short to reach top speed";
    EXPECT_LT(peak - run.speeds.begin(), static_cast<long>(run.speeds.size()) - 1);
}

TEST(CommonSmoothing, ReversalWhileAcceleratingMarksAnEarlyMerge) {
    Common::Smoothing mover;
    float value = 0;
    for (int i = 0; i < 3; ++i) value = mover.Smooth(0.1f, value, 10, 5, 10);
    // Confirms that the mover is still in its acceleration phase, since the reversal below is
    // meant to hit it there.
    ASSERT_GT(mover.mAccDistance, 0.0f);
    value = mover.Smooth(0.1f, value, -10, 5, 10);
    EXPECT_TRUE(mover.mCanMergeEarly);
    EXPECT_TRUE(mover.mNegative);
    const Trace rest = Drive(mover, value, -10, 5, 10, 0.1f);
    EXPECT_EQ(rest.values.back(), -10.0f);
    EXPECT_EQ(mover.mTotalDistanceABS, 0.0f);
    EXPECT_FALSE(mover.mCanMergeEarly) << "landing after braking clears the mark";
}

TEST(CommonSmoothing, AlreadyThereIsNoPlan) {
    Common::Smoothing mover;
    EXPECT_EQ(mover.Smooth(0.1f, 4, 4, 5, 10), 4.0f);
    EXPECT_EQ(mover.mTotalDistanceABS, 0.0f);
    EXPECT_EQ(mover.mCurrentSpeed, 0.0f);
}

TEST(CommonSmoothing, IsMergeredFollowsThePlansDirection) {
    Common::Smoothing up;
    up.mNegative = false;
    Common::Smoothing down;
    down.mNegative = true;
    struct Case {
        float current;
        float target;
        bool up;
        bool down;
    };
    // An upward plan has arrived once current is at or above the target, a downward one once it is
    // at or below: 6 against 5 is done going up but not going down.
    for (Case c : {Case{5, 5, true, true}, Case{6, 5, true, false}, Case{4, 5, false, true}})
        EXPECT_EQ(
            std::pair(up.IsMergered(c.current, c.target), down.IsMergered(c.current, c.target)),
            std::pair(c.up, c.down))
            << c.current << " vs " << c.target;
}

}  // namespace
}  // namespace vd
