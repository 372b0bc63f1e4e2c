/*
 * Reads a digit pattern once, in the constructor, by counting the zeros on each side of its point,
 * then formats values as fixed-point text padded to that width.
 */
#include "core/text/NumberPattern.h"

namespace vd {

NumberPattern::NumberPattern(std::string_view pattern) {
    int before = 0;
    int after = 0;
    bool point = false;
    for (char c : pattern) {
        if (c == '.' && !point) {
            point = true;
        } else if (c == '0') {
            (point ? after : before) += 1;
        } else {
            return;
        }
    }
    // A pattern such as ".00" is refused as well; the fields are assigned only below, so every
    // refusal leaves their defaults.
    if (before == 0) return;
    mIntegerDigits = before;
    mDecimals = after;
    mValid = true;
}

std::string NumberPattern::Format(double value) const { return Format(value, DisplayCulture::Current()); }

std::string NumberPattern::Format(double value, const NumberFormat& format) const {
    std::string text = DisplayCulture::FormatFixed(value, mDecimals, format);
    // Pad the integer digits after any sign.
    const std::size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos) return text;
    std::size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const int have = static_cast<int>(end - digits);
    // Inserting at the first digit keeps a sign in front: with "00.00", "-3.50" becomes "-03.50".
    if (have < mIntegerDigits) text.insert(digits, static_cast<std::size_t>(mIntegerDigits - have), '0');
    return text;
}

}  // namespace vd
