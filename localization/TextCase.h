#pragma once

#include <string>
#include <string_view>

namespace vd {

// Upper-cases UTF-8 text the same way on every machine, whatever the locale: ASCII, Latin-1,
// Latin Extended-A (so Turkish "ş", "ğ" and dotless "ı" come out as "Ş", "Ğ" and "I") and
// Cyrillic. Other characters pass unchanged; a malformed byte becomes U+FFFD so the result is
// always valid UTF-8.
std::string ToUpperText(std::string_view utf8);

// The same under a culture's rules ("tr-TR", "de", "" for the invariant culture): Turkish and
// Azerbaijani give the dotted capital "İ" for a small "i"; every other culture as above.
std::string ToUpperText(std::string_view utf8, std::string_view cultureName);

// Upper-case of one code point under the same rules.
char32_t ToUpperCodePoint(char32_t c);

}  // namespace vd
