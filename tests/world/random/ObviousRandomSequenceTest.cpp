/*
 * Checks that a seeded sequence reads a fixed table of 21 percentage weights, so that equal seeds
 * give equal draws. A draw with at least two possible values scales the weight under the cursor to
 * the span from the lower bound to one below the upper bound, rounds it and moves the cursor on,
 * wrapping after 21. The three static sequences keep separate cursors that are shared state, so
 * the test seeds each of them before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/random/ObviousRandomRoadSequence.h"
#include "world/random/ObviousRandomSequence.h"
#include "world/random/ObviousRandomVehicleID.h"
#include "world/random/ObviousRandomVehiclePositions.h"

namespace vd {
namespace {

// The sequence comes in by reference, so the caller's cursor stays where the last draw left it.
std::vector<int> Draw(ObviousRandomSequence& s, int from, int to, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(s.Range(from, to));
    return out;
}

TEST(ObviousRandomSequence, WalksTheTableWithHalvesToEven) {
    ObviousRandomSequence s;
    s.Seed(0);
    // The upper bound is exclusive, so the span is 19: weight 50 gives 9.5, which rounds to 10,
    // and weight 35 gives 6.65, which rounds to 7.
    EXPECT_EQ(Draw(s, 0, 20, 21), (std::vector<int>{10, 7,  15, 3, 6, 16, 4,  11, 19, 1, 9,
                                                    13, 18, 10, 2, 5, 0,  12, 17, 14, 8}));
    EXPECT_EQ(s.Range(0, 20), 10);  // wrapped to the first weight

    s.Seed(0);
    EXPECT_EQ(Draw(s, 0, 3, 21),
              (std::vector<int>{1, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 1, 2, 1, 0, 0, 0, 1, 2, 2, 1}));
}

TEST(ObviousRandomSequence, SeedsModulo21AndNeverNegative) {
    ObviousRandomSequence a, b;
    a.Seed(21);
    b.Seed(0);
    // Thirty draws run past the 21 entries, so the wrap is compared too.
    EXPECT_EQ(Draw(a, 0, 20, 30), Draw(b, 0, 20, 30));
    a.Seed(5);
    EXPECT_EQ(a.Range(0, 20), 16);  // weight 85
    // A peer's negative seed lands inside the table: -1 is index 20 (weight 40).
    for (int seed : {-1, -21, -22, -2147483647 - 1}) {
        // In C++ the remainder keeps the sign of the dividend: -22 % 21 is -1, which would index
        // before the table unless it is lifted to 20.
        a.Seed(seed);
        EXPECT_GE(a.Cursor(), 0) << seed;
        EXPECT_LT(a.Cursor(), 21) << seed;
    }
    a.Seed(-1);
    EXPECT_EQ(a.Cursor(), 20);
    EXPECT_EQ(a.Range(0, 20), 8);
}

TEST(ObviousRandomSequence, NarrowRangesConsumeNothing) {
    ObviousRandomSequence s;
    s.Seed(3);
    EXPECT_EQ(s.Range(4, 5), 4);
    EXPECT_EQ(s.Range(4, 4), 4);
    EXPECT_EQ(s.Range(7, 2), 7);
    EXPECT_EQ(s.Range(-2147483647 - 1, 2147483647), -2147483647 - 1);  // wraps to a negative span
    EXPECT_EQ(s.Cursor(), 3);
    // Span 1: 0 for weights up to 50, 1 above (15, 30, 85, 20, 60, 100, 5, 45, 70, then 95 ...).
    EXPECT_EQ(Draw(s, 0, 2, 9), (std::vector<int>{0, 0, 1, 0, 1, 1, 0, 0, 1}));
    s.Seed(0);
    EXPECT_EQ(s.Range(0, 2), 0);     // weight 50 gives exactly 0.5, which rounds to 0
    EXPECT_EQ(s.Range(10, 20), 13);  // 35 % of 9 plus 10 = 13.15
}

TEST(ObviousRandomSequence, TheThreeSharedSequencesAdvanceApart) {
    ObviousRandomRoadSequence::Seed(7);
    ObviousRandomVehiclePositions::Seed(7);
    ObviousRandomVehicleID::Seed(7);
    EXPECT_EQ(ObviousRandomRoadSequence::Range(0, 20), 11);  // weight 60
    EXPECT_EQ(ObviousRandomVehiclePositions::Range(0, 20), 11);
    EXPECT_EQ(ObviousRandomVehiclePositions::Range(0, 20), 19);  // weight 100
    EXPECT_EQ(ObviousRandomVehicleID::Range(0, 20), 11);
    EXPECT_EQ(ObviousRandomRoadSequence::Cursor(), 8);
    EXPECT_EQ(ObviousRandomVehiclePositions::Cursor(), 9);
    EXPECT_EQ(ObviousRandomVehicleID::Cursor(), 8);
}

}  // namespace
}  // namespace vd
