#include "localization/TextCase.h"

#include <cstddef>

#include "engine/text/Utf8.h"

namespace vd {

namespace {

using engine::text::AppendUtf8;
using engine::text::NextCodePoint;

// In these blocks capital and small letters alternate; oddLower says whether the small letter
// sits on the odd code point of each pair.
char32_t PairUpper(char32_t c, bool oddLower) {
    const bool odd = (c & 1) != 0;
    return odd == oddLower ? c - 1 : c;
}

// Turkish and Azerbaijani keep the dot: "i" -> "İ" (the dotless "ı" -> "I" holds everywhere).
bool HasDottedCapitalI(std::string_view cultureName) {
    const std::string_view language = cultureName.substr(0, cultureName.find('-'));
    if (language.size() != 2) return false;
    const auto lower = [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
    };
    const char a = lower(language[0]);
    const char b = lower(language[1]);
    return (a == 't' && b == 'r') || (a == 'a' && b == 'z');
}

}  // namespace

char32_t ToUpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0xE0) return c;                        // the Latin-1 symbols and µ stay as they are
    if (c <= 0xFE) return c == 0xF7 ? c : c - 32;  // 0xF7 is the division sign
    if (c == 0xFF) return 0x178;                   // ÿ -> Ÿ

    // Latin Extended-A.
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;  // İ, ĸ, ŉ, Ÿ
        if (c == 0x131) return U'I';                                         // dotless ı
        if (c == 0x17F) return U'S';                                         // long s
        if (c < 0x138) return PairUpper(c, true);
        if (c < 0x149) return PairUpper(c, false);
        if (c < 0x178) return PairUpper(c, true);
        return PairUpper(c, false);  // Ź ź Ż ż Ž ž
    }

    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 32;  // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 80;  // ѐ..џ (ё, ї, ў, ...)
    if (c >= 0x460 && c <= 0x481) return PairUpper(c, true);
    if (c >= 0x48A && c <= 0x4BF) return PairUpper(c, true);
    if (c >= 0x4C1 && c <= 0x4CE) return PairUpper(c, false);
    if (c == 0x4CF) return 0x4C0;
    if (c >= 0x4D0 && c <= 0x52F) return PairUpper(c, true);
    return c;
}

std::string ToUpperText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) AppendUtf8(ToUpperCodePoint(NextCodePoint(utf8, i)), out);
    return out;
}

std::string ToUpperText(std::string_view utf8, std::string_view cultureName) {
    const bool dottedI = HasDottedCapitalI(cultureName);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, i);
        AppendUtf8(dottedI && c == U'i' ? char32_t{0x130} : ToUpperCodePoint(c), out);
    }
    return out;
}

}  // namespace vd
