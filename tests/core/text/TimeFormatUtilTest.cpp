/*
 * Checks the text made from durations given in seconds or milliseconds, with hours that run on or
 * wrap at one day and with the sign shown or dropped. Each test passes ExpectAll a list of
 * results, all computed while the list is built, next to the text expected for them. The edge
 * inputs are not-a-number, infinities and the smallest 64-bit integer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/text/TimeFormatUtil.h"

namespace vd {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

struct Case {
    std::string actual;
    const char* expected;
};

// EXPECT_EQ does not leave the function, so a mismatch does not keep the remaining cases from
// being compared.
void ExpectAll(std::initializer_list<Case> cases) {
    int i = 0;
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << "case " << i++;
}

TEST(TimeFormatUtil, HoursMinutesSeconds) {
    // Rounding to milliseconds comes before the cut to whole seconds: 59.9996 becomes 60000 ms and
    // shows a full minute, while 59.9994 becomes 59999 ms and stays at 59. Huge input is limited
    // to 922337203685 whole seconds: 256204778 hours leave 2885 s, which is 48:05. Input that is
    // not finite shows as zero without a sign.
    ExpectAll({
        {TimeFormatUtil::ToHms(3725.0, false), "01:02:05"},
        {TimeFormatUtil::ToHms(360000.0, false), "100:00:00"},  // hours are not wrapped
        {TimeFormatUtil::ToHms(-3725.0, true), "-01:02:05"},
        {TimeFormatUtil::ToHms(-3725.0, false), "01:02:05"},
        {TimeFormatUtil::ToHms(59.9996, false), "00:01:00"},  // rounded to the millisecond
        {TimeFormatUtil::ToHms(59.9994, false), "00:00:59"},
        {TimeFormatUtil::ToHms(3725.0f, true), "01:02:05"},
        {TimeFormatUtil::ToHms(kNaN, true), "00:00:00"},
        {TimeFormatUtil::ToHms(-kInf, true), "00:00:00"},
        {TimeFormatUtil::ToHms(1e300, false), "256204778:48:05"},  // the longest span
    });
}

TEST(TimeFormatUtil, WrappedAtOneDay) {
    // 90061 s is one day plus 3661 s, hence 01:01:01. The limit applies before the wrap: 256204778
    // hours leave 2 after whole days, giving 02:48:05. The smallest integer is limited in the same
    // way; wrapped in full it would read 07:12:55.808.
    ExpectAll({
        {TimeFormatUtil::ToHmsWrap24(90061.0), "01:01:01"},
        {TimeFormatUtil::ToHmsWrap24(-3725.0), "01:02:05"},  // no sign
        {TimeFormatUtil::ToHmsWrap24(kNaN), "00:00:00"},
        {TimeFormatUtil::ToHmsWrap24(-1e300), "02:48:05"},
        {TimeFormatUtil::Wrap24FromMilliseconds(90061123, true), "01:01:01.123"},
        {TimeFormatUtil::Wrap24FromMilliseconds(90061123, false), "01:01:01"},
        {TimeFormatUtil::Wrap24FromMilliseconds(-5, true), "00:00:00.005"},
        {TimeFormatUtil::Wrap24FromMilliseconds(kMin64, true), "02:48:05.477"},
    });
}

TEST(TimeFormatUtil, FromMilliseconds) {
    const std::int64_t oneHourTwoMinutes3456 = 3723456;
    // The flags choose the sign and the fraction, and the last number is the count of fraction
    // digits, kept within 1 to 3. Digits are cut, not rounded, so .456 with two digits is .45. The
    // integer overload covers the full 64-bit range without the limit above, while the double one
    // rounds 1499.5 to 1500 first. A value that is not a number prints three digits even when one
    // is asked for.
    ExpectAll({
        {TimeFormatUtil::ToHmsFromMilliseconds(oneHourTwoMinutes3456, false, true, 2),
         "01:02:03.45"},
        {TimeFormatUtil::ToHmsFromMilliseconds(oneHourTwoMinutes3456, false, true, 0),
         "01:02:03.4"},
        {TimeFormatUtil::ToHmsFromMilliseconds(oneHourTwoMinutes3456, false, true, 9),
         "01:02:03.456"},
        {TimeFormatUtil::ToHmsFromMilliseconds(oneHourTwoMinutes3456, false, false, 3), "01:02:03"},
        {TimeFormatUtil::ToHmsFromMilliseconds(std::int64_t{-1500}, true, true, 1), "-00:00:01.5"},
        {TimeFormatUtil::ToHmsFromMilliseconds(std::int64_t{-1500}, false, true, 1), "00:00:01.5"},
        {TimeFormatUtil::ToHmsFromMilliseconds(std::int64_t{7}, false, true, 3), "00:00:00.007"},
        {TimeFormatUtil::ToHmsFromMilliseconds(kMin64, true, true, 3), "-2562047788015:12:55.808"},
        {TimeFormatUtil::ToHmsFromMilliseconds(-1500.0, true, true, 1), "-00:00:01.5"},
        {TimeFormatUtil::ToHmsFromMilliseconds(-1500.0, false, true, 1), "00:00:01.5"},
        {TimeFormatUtil::ToHmsFromMilliseconds(1499.5, false, true, 3), "00:00:01.500"},
        {TimeFormatUtil::ToHmsFromMilliseconds(kNaN, true, true, 1), "00:00:00.000"},
        {TimeFormatUtil::ToHmsFromMilliseconds(kInf, true, false, 1), "00:00:00"},
    });
}

}  // namespace
}  // namespace vd
