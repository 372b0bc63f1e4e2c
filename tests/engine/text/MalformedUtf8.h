#pragma once

#include <string>
#include <vector>

namespace engine::text::testkit {

// Texts with what each must read as, one code point per character: every user of the codec
// (labels, typing, glyphs, the cipher's strict conversion, upper-casing, the number filters)
// is held to this one table.
struct Utf8Case {
    const char* what;
    std::string bytes;
    std::vector<char32_t> reads;
};

inline const std::vector<Utf8Case>& Utf8Cases() {
    constexpr char32_t R = 0xFFFD;
    // clang-format off
    static const std::vector<Utf8Case> cases = {
        {"empty", "", {}},
        {"ascii", "abc", {U'a', U'b', U'c'}},
        {"two-byte letters", "\xC3\x87" "A" "\xC4\x9E", {0xC7, U'A', 0x11E}},
        {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x9A\x97", {0x20AC, 0x1F697}},
        {"the highest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"overlong NUL", "\xC0\x80", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four-byte", "\xF0\x80\x80\x80", {R, R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"never a lead byte", "a\xF5" "b\xFF", {U'a', R, U'b', R}},
        {"stray continuation", "\x8F", {R}},
        {"two strays", "a\x8F\x8F" "b", {U'a', R, R, U'b'}},
        {"one too many after a letter", "\xC3\x87\x8F", {0xC7, R}},
        {"cut off by the end", "\xE2\x82", {R}},
        {"cut off by a letter", "\xE9\x80" "A", {R, U'A'}},
        {"four bytes cut off", "\xF0\x9F\x9A" "x", {R, U'x'}},
        {"a lead where a continuation belongs", "\xC3\xC3\xA9", {R, 0xE9}},
    };
    // clang-format on
    return cases;
}

inline bool ReadsWellFormed(const Utf8Case& c) {
    for (char32_t cp : c.reads)
        if (cp == 0xFFFD) return false;
    return true;
}

}  // namespace engine::text::testkit
