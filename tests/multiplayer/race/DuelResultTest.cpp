/*
 * Pins the text ToJson writes for a duel: key order, escaping, and null for a finish that is
 * negative or not finite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "multiplayer/race/DuelResult.h"

namespace vd {
namespace {

TEST(DuelResult, OneLineOfJsonWithTextsEscapedAndMissingFinishesAsNull) {
    DuelResult r;
    r.account = "0123456789abcdef";
    r.self = "a\"b\\c\nd";
    r.opponent = "fedcba9876543210";
    r.leader = r.opponent;
    r.seed = -12;
    // Written as 16 hex digits, padded with zeros on the left.
    r.roadHash = 0xabcull;
    r.selfFinish = 52.5f;
    r.win = true;
    EXPECT_EQ(r.ToJson(),
              "{\"duel\":\"result\",\"account\":\"0123456789abcdef\",\"self\":\"a\\\"b\\\\c\\u000ad\","
              "\"opponent\":\"fedcba9876543210\",\"leader\":\"fedcba9876543210\",\"seed\":-12,"
              "\"road\":\"0000000000000abc\",\"selfFinish\":52.5,\"opponentFinish\":null,\"win\":true,"
              "\"cancelled\":false,\"penalty\":false}");
    for (const float odd : {std::nanf(""), INFINITY, -1.0f}) {
        r.opponentFinish = odd;
        EXPECT_NE(r.ToJson().find("\"opponentFinish\":null"), std::string::npos) << odd;
    }
}

}  // namespace
}  // namespace vd
