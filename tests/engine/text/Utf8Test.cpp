/*
 * Holds the codec, and a label built on it, to one table of texts. Each row's bytes are decoded,
 * counted, cut by characters and by bytes, and its code points are written back, and the answers
 * must agree with the row. Decoded gives the code points to compare and, for the label, the number
 * of glyphs.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"
#include "engine/ui/widgets/UILabel.h"
#include "tests/engine/text/MalformedUtf8.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::text {
namespace {

using testkit::Utf8Cases;

// The loop has no step of its own: NextCodePoint moves i, and has to move it on malformed bytes
// too or the loop would not end. "\xE2\x82" takes i from 0 to 2 and gives one entry.
std::vector<char32_t> Decoded(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) out.push_back(NextCodePoint(text, i));
    return out;
}

TEST(Utf8, EachMalformedSubpartReadsAsOneReplacementAndSparesWhatFollows) {
    for (const auto& c : Utf8Cases()) {
        EXPECT_EQ(Decoded(c.bytes), c.reads) << c.what;
        EXPECT_EQ(Utf8Length(c.bytes), static_cast<int>(c.reads.size())) << c.what;
        // The expectation comes from the row itself: a U+FFFD among its code points marks it
        // malformed. A row holding a properly encoded U+FFFD would therefore be misjudged.
        EXPECT_EQ(IsWellFormedUtf8(c.bytes), testkit::ReadsWellFormed(c)) << c.what;
    }
}

TEST(Utf8, CountingCuttingAndDecodingAgreeOnWhereCharactersEnd) {
    for (const auto& c : Utf8Cases()) {
        // Byte offset at which the first k characters end. For "\xC3\x87\x8F" it goes 0, 2, 3 as k
        // goes 0, 1, 2.
        std::size_t end = 0;
        for (int k = 0; k <= static_cast<int>(c.reads.size()); ++k) {
            const std::string_view prefix = Utf8Prefix(c.bytes, k);
            EXPECT_EQ(prefix.size(), end) << c.what << " first " << k;
            EXPECT_EQ(Utf8Length(prefix), k) << c.what;
            // A byte budget that ends inside a character keeps the characters before it.
            if (end < c.bytes.size()) {
                const std::size_t next = end + DecodeUtf8(c.bytes, end).length;
                for (std::size_t budget = end; budget < next; ++budget)
                    EXPECT_EQ(Utf8PrefixOfBytes(c.bytes, budget).size(), end)
                        << c.what << " in " << budget;
                end = next;
            }
        }
        EXPECT_EQ(Utf8Prefix(c.bytes, 1000), c.bytes) << c.what;
        EXPECT_EQ(Utf8PrefixOfBytes(c.bytes, 1000), c.bytes) << c.what;
    }
}

TEST(Utf8, EncodingWhatWasReadGivesTheTextBackOrItsMendedForm) {
    for (const auto& c : Utf8Cases()) {
        std::string again;
        for (char32_t cp : c.reads) AppendUtf8(cp, again);
        if (testkit::ReadsWellFormed(c)) {
            EXPECT_EQ(again, c.bytes) << c.what;
        }
        // A malformed row comes back changed but well formed: "\xC0\x80" is written as two
        // replacements, six bytes, which read again as the same two.
        EXPECT_TRUE(IsWellFormedUtf8(again)) << c.what;
        EXPECT_EQ(Decoded(again), c.reads) << c.what;
    }
    // What cannot be a character is written as the replacement, never as a surrogate's bytes.
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string out;
        AppendUtf8(bad, out);
        EXPECT_EQ(out, "\xEF\xBF\xBD");
    }
}

// The window draws one glyph per code point of a label's runs: that count and the label's own
// visible length must be the same whatever bytes it holds.
TEST(Utf8, ALabelsVisibleLengthIsTheGlyphsItDraws) {
    uitest::UiScene s;
    auto* label = s.Child("Label")->AddComponent<ui::UILabel>();
    // No row contains a bracket, so reading markup or not must give the same counts.
    for (bool markup : {false, true}) {
        label->supportEncoding = markup;
        for (const auto& c : Utf8Cases()) {
            label->SetText(c.bytes);
            // The label is shared by all rows, so the limit left by the previous row's loop has to
            // be lifted first.
            label->SetVisibleCharacters(-1);
            std::size_t glyphs = 0;
            for (const auto& run : label->runs()) glyphs += Decoded(run.text).size();
            EXPECT_EQ(static_cast<int>(glyphs), label->printedLength()) << c.what;
            EXPECT_EQ(glyphs, c.reads.size()) << c.what;
            for (int k = 0; k <= static_cast<int>(c.reads.size()); ++k) {
                label->SetVisibleCharacters(k);
                EXPECT_EQ(label->printedText(), Utf8Prefix(c.bytes, k)) << c.what;
            }
        }
    }
}

}  // namespace
}  // namespace engine::text
