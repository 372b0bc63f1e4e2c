/*
 * Pins the number and text rules that frames rely on, at the edges where plain C++ arithmetic goes
 * wrong: negative remainders, float conversions out of range, split code points and angles just
 * below zero. The cases call the FrameRules functions directly, with no frame involved.
 */
#include "netproto/FrameRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace netproto {
namespace {

TEST(FrameRules, SeedCursorIsTheNonNegativeRemainder) {
    // The cursor runs from 0 to 20. In C++ -7 % 21 is -7, so 21 is added to give 14, while -21
    // must give 0 and not 21. The smallest int leaves -2, hence 19.
    const std::pair<std::int32_t, int> cases[] = {{0, 0},   {5, 5},   {20, 20}, {21, 0},
                                                 {-7, 14}, {-21, 0}, {std::numeric_limits<std::int32_t>::min(), 19},
                                                 {std::numeric_limits<std::int32_t>::max(), 1}};
    for (auto [seed, cursor] : cases) EXPECT_EQ(FrameRules::SeedCursor(seed), cursor) << seed;
}

TEST(FrameRules, FloatToIntSaturates) {
    const float inf = std::numeric_limits<float>::infinity();
    // A plain cast of 3e9, an infinity or NaN to int32 is undefined behaviour, so these need a
    // defined result; values in range drop their fraction towards zero.
    const std::pair<float, std::int32_t> cases[] = {
        {0.0f, 0},
        {-2.7f, -2},
        {2999.9f, 2999},
        {3e9f, std::numeric_limits<std::int32_t>::max()},
        {-3e9f, std::numeric_limits<std::int32_t>::min()},
        {inf, std::numeric_limits<std::int32_t>::max()},
        {-inf, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(FrameRules::SaturatingToInt(value), expected) << value;
}

TEST(FrameRules, Utf8CutKeepsWholeCodePoints) {
    EXPECT_EQ(FrameRules::CutUtf8("bmw_1", 24), "bmw_1");
    EXPECT_EQ(FrameRules::CutUtf8(std::string(24, 'a'), 24), std::string(24, 'a'));
    EXPECT_EQ(FrameRules::CutUtf8(std::string(22, 'a') + "\xE2\x82\xAC", 24), std::string(22, 'a'))
        << "a three-byte euro sign that would end at byte 25";
    // The 'b' is a separate literal because it is a hex digit and would otherwise become part of
    // the \xAC escape.
    EXPECT_EQ(FrameRules::CutUtf8(std::string(21, 'a') + "\xE2\x82\xAC" + "b", 24), std::string(21, 'a') + "\xE2\x82\xAC");
}

TEST(FrameRules, ClampedKeepsAngleRangeAndSigns) {
    PlayerState s;
    s.PositionX = -25.0f;
    s.LateralPositionY = 9.0f;
    s.PositionZ = -2e6f;
    s.LongitudalRotationX = 720.0f;
    // Adding 360 to this tiny negative angle rounds to exactly 360 in a float, which is outside
    // the half-open range checked below.
    s.LateralRotationZ = -1e-9f;
    s.LateralSpeedMs = -400.0f;
    const PlayerState c = FrameRules::Clamped(s);
    EXPECT_EQ(c.PositionX, -20.0f);
    EXPECT_EQ(c.LateralPositionY, 5.0f);
    EXPECT_EQ(c.PositionZ, -FrameRules::kMaxAbsPositionZ);
    EXPECT_EQ(c.LongitudalRotationX, 0.0f);
    EXPECT_GE(c.LateralRotationZ, 0.0f);
    EXPECT_LT(c.LateralRotationZ, 360.0f);
    EXPECT_EQ(c.LateralSpeedMs, -150.0f);
}

}  // namespace
}  // namespace netproto
