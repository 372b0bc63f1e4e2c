/*
 * Pins down colour parsing, conversion between float and byte channels, and colour arithmetic.
 * Parsing and formatting are checked against each other as well as against fixed strings, and the
 * byte form serves as the exact yardstick for parsed colours. Rounding, clamping and alpha
 * handling differ between operations, so the expected numbers here are the reference when changing
 * any of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
namespace {

TEST(ColorParse, GoodAndBadInput) {
    struct Good {
        const char* text;
        Color32 expected;
    };
    // Six digits leave alpha at 255. The leading # is optional for six digits, but eight digits
    // without it are rejected, as "FF0000AA" in the list below shows.
    const std::vector<Good> good = {
        {"#FF0000", {255, 0, 0, 255}},   {"00ff00", {0, 255, 0, 255}},
        {"#0000FF80", {0, 0, 255, 128}}, {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
        {"#00000000", {0, 0, 0, 0}},     {"ffffff", {255, 255, 255, 255}},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        Color out = Color::clear();
        ASSERT_TRUE(TryParseHtmlColor(c.text, out));
        EXPECT_EQ(Color32{out}, c.expected);
    }

    // The last entry passes its length, 7, because construction from a bare literal would stop at
    // the NUL. Its literal is split so that \0 and the following zeros are not read as one octal
    // escape.
    const std::vector<std::string> bad = {
        "",
        "#",
        "FF00",
        "#FF00000",
        "#GG0000",
        "FF0000AA",
        "#FF0000 ",
        " FF0000",
        "##FF0000",
        "+F0000",
        "#FF00-0",
        "#FF0000A",
        "#FF0000AAA",
        std::string("#FF\0"
                    "000",
                    7),  // embedded NUL
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        // Starts from distinctive values so that a partial write by a failed parse would show.
        Color out{0.25f, 0.5f, 0.75f, 0.125f};
        EXPECT_FALSE(TryParseHtmlColor(text, out));
        EXPECT_EQ(out.r, 0.25f);  // untouched
        EXPECT_EQ(out.a, 0.125f);
    }
}

TEST(ColorConvert, ByteRoundTripAndClamping) {
    // Covers all 256 byte values, so no byte may shift by one on its way through float.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 c32{b, b, b, b};
        ASSERT_EQ(Color32{static_cast<Color>(c32)}, c32) << v;
    }
    // 0.5 * 255 = 127.5 rounds to even; out-of-range and NaN channels saturate.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 1.0f)), Color32(255, 128, 0, 255));
    // Channel by channel: -0.5 gives 0, 2.0 gives 255, NaN gives 0 and 1e30 gives 255.
    EXPECT_EQ(Color32(Color(-0.5f, 2.0f, nan, 1e30f)), Color32(0, 255, 0, 255));
    EXPECT_EQ(ToColor(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(ToColor32(Color::red()), Color32(255, 0, 0, 255));

    EXPECT_EQ(ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ToHtmlStringRGBA(Color(0.0f, 0.0f, 1.0f, 0.0f)), "0000FF00");
    Color back;
    // The channels are multiples of 1/255 (51, 102, 153 and 204), so eight hex digits lose nothing
    // that matters here.
    ASSERT_TRUE(TryParseHtmlColor("#" + ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), back));
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(ColorOps, ArithmeticAndLerp) {
    const Color a{0.2f, 0.4f, 0.6f, 1.0f};
    const Color b{0.4f, 0.2f, 0.0f, 0.5f};
    EXPECT_EQ(a + b, Color(0.6f, 0.6f, 0.6f, 1.5f));
    EXPECT_EQ(a - b, Color(-0.2f, 0.2f, 0.6f, 0.5f));
    EXPECT_EQ(a * b, Color(0.08f, 0.08f, 0.0f, 0.5f));
    EXPECT_EQ(a * 2.0f, 2.0f * a);
    EXPECT_EQ(a / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.3f, 0.3f, 0.3f, 0.75f));
    // Lerp clamps t, so 3 acts as 1 and yields the end colour.
    EXPECT_EQ(Color::Lerp(a, b, 3.0f), b);
    // Without clamping, black to white at 2 gives 0 + 1 * 2 = 2 per colour channel; alpha is 1 at
    // both ends and stays 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2, 2, 2, 1));
    // 127.5 is cut to 127 here, whereas converting a Color of 0.5 rounds to 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
    // 200 * 2 = 400 does not fit a byte and must saturate instead of wrapping.
    EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2.0f),
              Color32(255, 255, 255, 255));
    EXPECT_EQ(Color{}.a, 1.0f);
    EXPECT_EQ(Color::clear().a, 0.0f);
    // The named yellow is not pure red plus green; its bytes are 255, 235, 4.
    EXPECT_NE(Color::yellow(), Color(1, 1, 0));
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    // The curve applies to the colour channels only; alpha passes through unchanged.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.3f).linear().a, 0.3f);
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f).linear().gamma(), Color(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
