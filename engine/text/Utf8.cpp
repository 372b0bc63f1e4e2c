/*
 * Decodes and encodes UTF-8 one character at a time. LeadOf classifies the first byte and
 * DecodeUtf8 checks the bytes after it; the functions that count, cut and validate text advance by
 * the length it returns. That length is at least 1 even for malformed input, so their loops end.
 */
#include "engine/text/Utf8.h"

namespace engine::text {

namespace {

struct Lead {
    std::uint8_t length;    // 0: never a lead byte
    std::uint8_t secondLo;  // the second byte's range narrows for some leads, which is what
    std::uint8_t secondHi;  // rules out overlong forms, surrogates and values above U+10FFFF
    // The lead byte's share of the code point, its highest bits.
    std::uint8_t bits;
};

constexpr Lead LeadOf(std::uint8_t b) {
    if (b < 0x80) return {1, 0, 0, b};
    if (b < 0xC2) return {0, 0, 0, 0};  // a continuation byte, or an overlong two-byte lead
    if (b < 0xE0) return {2, 0x80, 0xBF, static_cast<std::uint8_t>(b & 0x1F)};
    // After E0, a second byte below A0 would encode a value under U+0800, which fits in two bytes.
    if (b == 0xE0) return {3, 0xA0, 0xBF, 0x00};
    // ED A0 would begin the surrogates at U+D800, so the second byte stops at 9F.
    if (b == 0xED) return {3, 0x80, 0x9F, 0x0D};
    if (b < 0xF0) return {3, 0x80, 0xBF, static_cast<std::uint8_t>(b & 0x0F)};
    if (b == 0xF0) return {4, 0x90, 0xBF, 0x00};
    if (b < 0xF4) return {4, 0x80, 0xBF, static_cast<std::uint8_t>(b & 0x07)};
    // F4 90 would already be U+110000, so the second byte stops at 8F.
    if (b == 0xF4) return {4, 0x80, 0x8F, 0x04};
    return {0, 0, 0, 0};
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
    const auto b0 = static_cast<std::uint8_t>(text[at]);
    const Lead lead = LeadOf(b0);
    // The default result is U+FFFD with length 1, so the caller skips just this byte.
    if (lead.length == 0) return {};
    char32_t cp = lead.bits;
    for (std::uint8_t k = 1; k < lead.length; ++k) {
        if (at + k >= text.size()) return {kReplacementCharacter, k, false};
        const auto b = static_cast<std::uint8_t>(text[at + k]);
        const std::uint8_t lo = k == 1 ? lead.secondLo : 0x80;
        const std::uint8_t hi = k == 1 ? lead.secondHi : 0xBF;
        // k counts the bytes accepted so far and leaves out the wrong one: in E2 41 the result has
        // length 1, and 41 is then read as "A".
        if (b < lo || b > hi) return {kReplacementCharacter, k, false};
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    return {cp, lead.length, true};
}

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const Utf8Char c = DecodeUtf8(text, i);
    i += c.length;
    return c.codePoint;
}

bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        if (!c.wellFormed) return false;
        i += c.length;
    }
    return true;
}

void AppendUtf8(char32_t c, std::string& out) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the top bits 3 go into the lead, the low six bits 0x29 into the
        // next byte.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Utf8Length(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); i += DecodeUtf8(text, i).length) ++n;
    return n;
}

std::string_view Utf8Prefix(std::string_view text, int count) {
    std::size_t i = 0;
    // A count of zero or less gives an empty view.
    for (int seen = 0; i < text.size() && seen < count; ++seen) i += DecodeUtf8(text, i).length;
    return text.substr(0, i);
}

std::string_view Utf8PrefixOfBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t next = i + DecodeUtf8(text, i).length;
        // A character that would cross the limit is left out whole: "a" followed by a two-byte
        // character, cut at 2 bytes, gives just "a".
        if (next > maxBytes) break;
        i = next;
    }
    return text.substr(0, i);
}

}  // namespace engine::text
