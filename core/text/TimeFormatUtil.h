#pragma once

#include <cstdint>
#include <string>

namespace vd {

// hh:mm:ss texts of time spans. Non-finite inputs give zero texts and spans beyond the longest
// representable one (about 29 000 years) are clamped to it, so nothing here throws.
class TimeFormatUtil {
public:
    // Whole hours (not wrapped at 24), minutes and seconds of |seconds| rounded to the
    // millisecond; "-" in front for a negative time when allowed.
    static std::string ToHms(double seconds, bool allowNegativeSign);
    static std::string ToHms(float seconds, bool allowNegativeSign);
    // Hours of the day only, no sign.
    static std::string ToHmsWrap24(double seconds);
    // Digits of the milliseconds are cut, not rounded; millisecondDigits is clamped to 1..3.
    static std::string ToHmsFromMilliseconds(std::int64_t milliseconds, bool allowNegativeSign,
                                             bool includeMilliseconds, int millisecondDigits);
    static std::string ToHmsFromMilliseconds(double milliseconds, bool allowNegativeSign,
                                             bool includeMilliseconds, int millisecondDigits);
    // Hours of the day, no sign; ".fff" when asked.
    static std::string Wrap24FromMilliseconds(std::int64_t milliseconds, bool includeMilliseconds);
};

}  // namespace vd
