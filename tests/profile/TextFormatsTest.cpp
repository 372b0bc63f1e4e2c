/*
 * Pins down the number and text conversions on their own, without the record format around them.
 * Numbers are formatted to a fixed, locale-independent text and parsed back strictly, and strings
 * go from UTF-8 to UTF-16 and back. In both halves a failure is an empty optional, never a
 * repaired or partial result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text/Utf16.h"
#include "tests/engine/text/MalformedUtf8.h"
#include "profile/NumberText.h"

namespace vd {
namespace {

TEST(NumberText, FloatsUseTheShortestInvariantTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Shortest means the fewest digits that still parse to the same float: 0.1f is not exactly
    // 0.1, yet "0.1" reads back to it. The exponent form appears where it is shorter, as in 1e+10.
    // 1e-40f is below the normal float range and -0.0f keeps its sign.
    const Case cases[] = {{0.5f, "0.5"},     {1.0f, "1"},       {0.1f, "0.1"},
                          {-2.25f, "-2.25"}, {1e10f, "1e+10"},  {123456.78f, "123456.78"},
                          {1.2f, "1.2"},     {1e-40f, "1e-40"}, {-0.0f, "-0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatFloat(c.value), c.text);
        auto back = NumberText::ParseFloat(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // The sign is compared apart because -0.0f == 0.0f is true, so the equality below would
        // miss a lost minus.
        EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
        EXPECT_EQ(*back, c.value);
    }
    // These values have no accepted text, in line with ParseFloat, which rejects "nan" and "inf".
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(NumberText::FormatFloat(bad).has_value());
}

TEST(NumberText, ParsingAcceptsOnlyTheInvariantForm) {
    // The whole text must be a number: blanks at either end, a leading plus, grouping or a suffix
    // refuse it. "1e40" is well formed but exceeds the largest float, about 3.4e38.
    const char* rejectedFloats[] = {"",    "1,5",  " 1.5", "1.5 ", "+1.5", "1 000", "nan",
                                    "inf", "-inf", "0x10", "1e40", "abc",  "1.5f"};
    for (const char* text : rejectedFloats)
        EXPECT_FALSE(NumberText::ParseFloat(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(NumberText::ParseFloat("1.5e-3"), 1.5e-3f);

    const char* rejectedInts[] = {"", " 7", "7 ", "+7", "7.0", "1,000", "2147483648", "0x7", "-"};
    for (const char* text : rejectedInts)
        EXPECT_FALSE(NumberText::ParseInt(text).has_value()) << '"' << text << '"';
    // The lowest int must parse although its digits without the minus, 2147483648, are refused
    // above as out of range.
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(NumberText::ParseInt(NumberText::FormatInt(5000)), 5000);

    EXPECT_EQ(NumberText::FormatLong(std::numeric_limits<std::int64_t>::min()),
              "-9223372036854775808");
    EXPECT_EQ(NumberText::ParseLong("9223372036854775807"),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(NumberText::ParseLong("9223372036854775808").has_value());
}

TEST(Utf16, RoundTripsText) {
    const char* texts[] = {"", "MiniCooper", "Caf\u00e9", "\u041f\u0440\u0438\u0432\u0435\u0442",
                           "\U0001F697 car"};
    for (const char* text : texts) {
        auto units = Utf8ToUtf16(text);
        // Stops the test before the dereference below, which needs a value.
        ASSERT_TRUE(units.has_value()) << text;
        EXPECT_EQ(Utf16ToUtf8(*units), text);
    }
    // U+1F697 lies above U+FFFF and so takes two units, 0xD83D and 0xDE97.
    EXPECT_EQ(Utf8ToUtf16("\U0001F697")->size(), 2u);  // a surrogate pair
}

TEST(Utf16, MalformedInputIsRefusedNotAltered) {
    // The last entry starts with valid characters, so it shows that a good prefix is not returned
    // when a later byte is bad.
    const char* badUtf8[] = {"\xC3",              // truncated
                             "\x80",              // stray continuation
                             "\xC0\x80",          // overlong NUL
                             "\xE0\x80\xAF",      // overlong
                             "\xED\xA0\x80",      // encoded surrogate
                             "\xF4\x90\x80\x80",  // above U+10FFFF
                             "ok\xFF"};
    for (const char* text : badUtf8) EXPECT_FALSE(Utf8ToUtf16(text).has_value());
    // The cipher refuses exactly what the codec reads as a replacement.
    for (const auto& c : engine::text::testkit::Utf8Cases())
        EXPECT_EQ(Utf8ToUtf16(c.bytes).has_value(), engine::text::testkit::ReadsWellFormed(c)) << c.what;

    const std::u16string badUtf16[] = {std::u16string(1, char16_t(0xD800)),
                                       std::u16string(1, char16_t(0xDC00)),
                                       std::u16string{char16_t(0xD800), u'a'}};
    for (const auto& units : badUtf16) EXPECT_FALSE(Utf16ToUtf8(units).has_value());
}

}  // namespace
}  // namespace vd
