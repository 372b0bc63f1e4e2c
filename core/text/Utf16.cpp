/*
 * Converts between UTF-8 and UTF-16 one code point at a time, stopping at the first malformed
 * sequence, and shortens UTF-8 text for display in logs.
 */
#include "core/text/Utf16.h"

#include "engine/text/Utf8.h"

namespace vd {

using engine::text::AppendUtf8;
using engine::text::DecodeUtf8;

std::string ShortenUtf8(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return std::string(utf8);
    // The dots come on top of the limit, so a shortened text can be up to three bytes longer than
    // maxBytes.
    return std::string(engine::text::Utf8PrefixOfBytes(utf8, maxBytes)) + "...";
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = DecodeUtf8(utf8, i);
        if (!c.wellFormed) return std::nullopt;
        i += c.length;
        if (c.codePoint >= 0x10000) {
            // Splits the offset into two 10-bit halves: U+1F600 has offset 0xF600 and becomes
            // 0xD83D, 0xDE00.
            const char32_t offset = c.codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c.codePoint));
        }
    }
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate at the very end has no partner; this also keeps the next read in
            // bounds.
            if (i + 1 >= utf16.size()) return std::nullopt;
            const char32_t low = utf16[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low surrogate just consumed, which would otherwise be rejected as a lone
            // one.
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return std::nullopt;
        }
        AppendUtf8(cp, out);
    }
    return out;
}

}  // namespace vd
