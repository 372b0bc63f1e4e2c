/*
 * Checks the easing curves that map progress from 0 to 1 onto a tween's position, at their ends
 * and at chosen points in between. A hand-kept list of curves drives the endpoint and name tests,
 * and a table of curve, progress and result drives the rest. The punch curve has its own test
 * because it ends at 0 instead of 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/tween/Easing.h"

using namespace engine;

namespace {

// A curve missing from this list skips the endpoint and name checks, so a new one has to be added
// by hand.
const std::vector<Ease> kAll{
    Ease::Linear,    Ease::InQuad,      Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic,  Ease::InSine,     Ease::OutSine,      Ease::InOutSine,
    Ease::InExpo,    Ease::OutExpo,     Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce,
};

struct Point {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress) {
    // Exact comparison is intended, as a tween must land on its end value without a remainder. NaN
    // fails every comparison and could slip through a simple clamp, so it is checked to read as 0.
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(Easing::Name(e)));
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(Easing, StandardCurvesAtKnownPoints) {
    // The in-out curves join two halves: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625 and at 0.75 it
    // is 1 - 0.0625. InBounce mirrors OutBounce, so at 0.5 it is 1 - 0.765625 = 0.234375. Back and
    // elastic leave the range 0 to 1 on purpose.
    const std::vector<Point> table{
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutExpo, 0.75f, 0.984375f},
        // Back overshoots by the classic 1.70158 factor.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const auto& p : table) {
        SCOPED_TRACE(std::string(Easing::Name(p.ease)) + " at " + std::to_string(p.t));
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 2e-6f);
    }
}

TEST(Easing, PunchIsADampedSineThatComesBackToRest) {
    EXPECT_EQ(Easing::Punch(0.0f), 0.0f);
    EXPECT_EQ(Easing::Punch(1.0f), 0.0f);
    EXPECT_EQ(Easing::Punch(2.0f), 0.0f);
    // First crest a quarter period in: 2^(-0.75).
    EXPECT_NEAR(Easing::Punch(0.075f), 0.59460356f, 1e-6f);
    // Half a period in, the sine crosses zero; one period is 0.3 of the progress.
    EXPECT_NEAR(Easing::Punch(0.15f), 0.0f, 1e-6f);
    EXPECT_LT(Easing::Punch(0.225f), 0.0f);  // swings back past the rest value
    // Two and three quarter periods in, the swing has decayed to about 2^(-8.25), close to rest.
    EXPECT_LT(Easing::Punch(0.825f), 0.01f);
}

TEST(Easing, NamesRoundTripAndUnknownNamesGiveNothing) {
    for (Ease e : kAll) EXPECT_EQ(Easing::FromName(Easing::Name(e)), e);
    // Names are case-sensitive: a lower-case first letter is required, and an unknown name gives
    // an empty optional instead of a default curve.
    EXPECT_EQ(Easing::FromName("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
    EXPECT_FALSE(Easing::FromName("EaseOutBack").has_value());
    EXPECT_FALSE(Easing::FromName("").has_value());
}
