#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The game's text is UTF-8; the profile cipher and the save-game bytes work on UTF-16 code units.
// Both conversions are strict: malformed input (anything the engine's UTF-8 codec reads as
// U+FFFD, lone surrogates) gives nullopt rather than a silently altered text.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// For log lines: the text when it has at most maxBytes bytes, else its start cut on a whole
// character and followed by "...".
std::string ShortenUtf8(std::string_view utf8, std::size_t maxBytes);

}  // namespace vd
