#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// The one UTF-8 codec of the game. Its policy for malformed input is the one the Unicode
// standard recommends: every maximal subpart of an ill-formed sequence (the longest start of a
// well-formed sequence, or else a single byte) reads as one U+FFFD. So an overlong form, an
// encoded surrogate, a code point above U+10FFFF, a stray continuation byte or a lead byte
// cut short by the end of the text or by a wrong next byte never decodes to a character, and
// never swallows the well-formed character that follows it. Counting, cutting, drawing and
// typing all step through text with this, so they agree on where each character ends.

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct Utf8Char {
    char32_t codePoint = kReplacementCharacter;
    std::uint8_t length = 1;  // bytes taken, 1 to 4; never 0 inside the text
    bool wellFormed = false;
};

// The character that starts at text[at] (at < text.size()).
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// The code point at text[i], moving i past it; a malformed subpart reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

bool IsWellFormedUtf8(std::string_view text);

// Appends the UTF-8 form of a code point; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(char32_t codePoint, std::string& out);

// Number of characters, a malformed subpart counting as one.
int Utf8Length(std::string_view text);
// The first `count` characters.
std::string_view Utf8Prefix(std::string_view text, int count);
// The longest start of the text of at most maxBytes bytes that ends on a character boundary.
std::string_view Utf8PrefixOfBytes(std::string_view text, std::size_t maxBytes);

}  // namespace engine::text
