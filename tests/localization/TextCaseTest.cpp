#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/text/Utf8.h"
#include "localization/TextCase.h"
#include "tests/engine/text/MalformedUtf8.h"

namespace {

using vd::ToUpperCodePoint;
using vd::ToUpperText;

TEST(TextCaseTest, UpperCasesTheGamesScriptsAndLeavesTheRest) {
    struct Case {
        std::string_view in;
        std::string_view out;
    };
    const Case cases[] = {
        {"", ""},
        {"abc xyz 09 _-[]", "ABC XYZ 09 _-[]"},
        {"ALREADY UPPER", "ALREADY UPPER"},
        {"àéîõü çñ åæøþ", "ÀÉÎÕÜ ÇÑ ÅÆØÞ"},
        {"ÿ", "Ÿ"},
        {"ß µ ÷ ª", "ß µ ÷ ª"},  // no single capital, a sign, symbols
        {"ışğ i İ", "IŞĞ I İ"},  // the same for every locale: dotted i gives plain I
        {"łódź žluťoučký", "ŁÓDŹ ŽLUŤOUČKÝ"},
        {"привет, ёжик", "ПРИВЕТ, ЁЖИК"},
        {"їжак ґанок ў", "ЇЖАК ҐАНОК Ў"},
        {"ӂ ӏ ә", "Ӂ Ӏ Ә"},
        {"αβγ 日本 🚗", "αβγ 日本 🚗"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUpperText(c.in), c.out) << c.in;
}

TEST(TextCaseTest, TurkishAndAzerbaijaniCulturesKeepTheDotOnTheCapitalI) {
    struct Case {
        std::string_view culture;
        std::string_view out;
    };
    const Case cases[] = {
        {"tr-TR", "İSTANBUL IŞIK İ"}, {"tr", "İSTANBUL IŞIK İ"},
        {"TR-tr", "İSTANBUL IŞIK İ"}, {"az-Latn-AZ", "İSTANBUL IŞIK İ"},
        {"en-US", "ISTANBUL IŞIK İ"}, {"", "ISTANBUL IŞIK İ"},
        {"t", "ISTANBUL IŞIK İ"},     {"tru", "ISTANBUL IŞIK İ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUpperText("istanbul ışık İ", c.culture), c.out) << c.culture;
    EXPECT_EQ(ToUpperText("\xFFi", "tr-TR"), "\xEF\xBF\xBD\xC4\xB0");
}

TEST(TextCaseTest, MalformedBytesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         "A" + fffd + "B"},
        {"a\xC3", "A" + fffd},                            // cut short at the end
        {"\xC3x", fffd + "X"},                            // lead byte without its continuation
        {"\x80z", fffd + "Z"},                            // stray continuation byte
        {"\xC0\xAF", fffd + fffd},                        // overlong "/"
        {"\xED\xA0\x80", fffd + fffd + fffd},             // encoded surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(ToUpperText(c.in), c.out);
    // Upper-casing reads characters where every other user of text does.
    for (const auto& c : engine::text::testkit::Utf8Cases()) {
        std::string upper;
        for (char32_t cp : c.reads) engine::text::AppendUtf8(ToUpperCodePoint(cp), upper);
        EXPECT_EQ(ToUpperText(c.bytes), upper) << c.what;
    }
}

// Across the blocks that have case pairs, upper-casing is idempotent, keeps Cyrillic in
// Cyrillic, and gives each capital at most one small letter (two for I and S: the dotless i and
// the long s); a mistaken pairing maps two letters onto one capital.
TEST(TextCaseTest, UpperCasingIsStableAcrossTheCasedBlocks) {
    std::map<char32_t, int> smallLetters;
    for (char32_t c = 0; c < 0x530; ++c) {
        const char32_t up = ToUpperCodePoint(c);
        EXPECT_EQ(ToUpperCodePoint(up), up) << std::hex << static_cast<unsigned>(c);
        if (c >= 0x400) {
            EXPECT_GE(up, 0x400u) << std::hex << static_cast<unsigned>(c);
        }
        if (up != c) ++smallLetters[up];
    }
    for (const auto& [capital, count] : smallLetters) {
        EXPECT_EQ(count, capital == U'I' || capital == U'S' ? 2 : 1)
            << std::hex << static_cast<unsigned>(capital);
    }
    EXPECT_EQ(ToUpperCodePoint(U'Ā'), U'Ā');
    EXPECT_EQ(ToUpperCodePoint(U'ā'), U'Ā');
    EXPECT_EQ(ToUpperCodePoint(U'Ĺ'), U'Ĺ');
    EXPECT_EQ(ToUpperCodePoint(U'ĺ'), U'Ĺ');
    EXPECT_EQ(ToUpperCodePoint(U'ŉ'), U'ŉ');
    EXPECT_EQ(ToUpperCodePoint(U'Ŋ'), U'Ŋ');
    EXPECT_EQ(ToUpperCodePoint(U'ŋ'), U'Ŋ');
}

}  // namespace
