#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The game's text is UTF-8; the profile cipher and the save-game bytes work on UTF-16 code units.
// Both conversions are strict: malformed input (bad or overlong sequences, encoded surrogates,
// lone surrogates) gives nullopt rather than a silently altered text.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// The code point of the UTF-8 sequence at utf8[i], moving i past it. A malformed sequence (bad
// lead or continuation byte, truncated, overlong, surrogate, beyond U+10FFFF) gives nullopt and
// leaves i where it was.
std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& i);
// Appends the UTF-8 form of a code point up to U+10FFFF.
void AppendUtf8(char32_t c, std::string& out);

// For log lines: the text when it has at most maxBytes bytes, else its start cut on a whole
// character and followed by "...".
std::string ShortenUtf8(std::string_view utf8, std::size_t maxBytes);

}  // namespace vd
