/*
 * Turns time spans into clock text by reducing them to an unsigned count of whole milliseconds and
 * cutting hours, minutes and seconds from it by integer division. Spans in seconds are rounded and
 * clamped on the way; a double count of milliseconds is rounded and handed to the integer
 * overload. The sign stays out of the arithmetic and is put in front at the end, where the caller
 * allows one.
 */
#include "core/text/TimeFormatUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace vd {
namespace {

// The longest span in whole milliseconds (a 64-bit count of 100 ns ticks).
constexpr std::int64_t kMaxSpanMilliseconds = 922337203685477;

// The width is a minimum: 7 becomes "07" at width 2, while 123 hours stay "123".
std::string Pad(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Negates in unsigned arithmetic, because the lowest 64-bit value has no positive signed
// counterpart and negating it as signed would overflow.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Seconds to whole milliseconds, halves away from zero, clamped to the span range.
std::int64_t SpanMilliseconds(double seconds) {
    // Rounding comes before the fields are cut, so 59.9996 s becomes 60000 ms and shows as
    // 00:01:00, while 59.9994 s shows as 00:00:59.
    const double ms = std::round(seconds * 1000.0);
    return std::clamp(engine::Mathf::SaturatingToInt64(ms), -kMaxSpanMilliseconds,
                      kMaxSpanMilliseconds);
}

std::string HoursMinutesSeconds(std::uint64_t hours, std::uint64_t ms) {
    return Pad(hours, 2) + ":" + Pad(ms / 60000 % 60, 2) + ":" + Pad(ms / 1000 % 60, 2);
}

}  // namespace

std::string TimeFormatUtil::ToHms(double seconds, bool allowNegativeSign) {
    if (!std::isfinite(seconds)) return "00:00:00";
    const std::uint64_t ms = Magnitude(SpanMilliseconds(std::fabs(seconds)));
    const std::string text = HoursMinutesSeconds(ms / 3600000, ms);
    return (seconds < 0 && allowNegativeSign) ? "-" + text : text;
}

std::string TimeFormatUtil::ToHms(float seconds, bool allowNegativeSign) {
    return ToHms(static_cast<double>(seconds), allowNegativeSign);
}

std::string TimeFormatUtil::ToHmsWrap24(double seconds) {
    if (!std::isfinite(seconds)) return "00:00:00";
    const std::uint64_t ms = Magnitude(SpanMilliseconds(seconds));
    // Only the hours need wrapping: 90000 s is 25 hours and shows as 01:00:00. The magnitude is
    // used, so -3600 s also shows as 01:00:00.
    return HoursMinutesSeconds(ms / 3600000 % 24, ms);
}

std::string TimeFormatUtil::ToHmsFromMilliseconds(std::int64_t milliseconds, bool allowNegativeSign,
                                                  bool includeMilliseconds, int millisecondDigits) {
    const std::uint64_t n = Magnitude(milliseconds);
    const std::uint64_t s = n / 1000;
    std::string text = Pad(n / 3600000, 2) + ":" + Pad(s % 3600 / 60, 2) + ":" + Pad(s % 60, 2);
    if (includeMilliseconds) {
        const auto digits = static_cast<std::size_t>(std::clamp(millisecondDigits, 1, 3));
        // Padding to three digits must come before the cut: a remainder of 45 ms is "045" and
        // gives ".04" at two digits, not ".45".
        text += "." + Pad(n % 1000, 3).substr(0, digits);
    }
    return (milliseconds < 0 && allowNegativeSign) ? "-" + text : text;
}

std::string TimeFormatUtil::ToHmsFromMilliseconds(double milliseconds, bool allowNegativeSign,
                                                  bool includeMilliseconds, int millisecondDigits) {
    if (!std::isfinite(milliseconds)) return includeMilliseconds ? "00:00:00.000" : "00:00:00";
    const std::int64_t rounded =
        engine::Mathf::SaturatingToInt64(std::round(std::fabs(milliseconds)));
    const std::string text =
        ToHmsFromMilliseconds(rounded, false, includeMilliseconds, millisecondDigits);
    // The integer overload was given a magnitude and no sign, so the sign is decided here from the
    // unrounded input.
    return (milliseconds < 0 && allowNegativeSign) ? "-" + text : text;
}

std::string TimeFormatUtil::Wrap24FromMilliseconds(std::int64_t milliseconds,
                                                   bool includeMilliseconds) {
    const std::uint64_t ms =
        Magnitude(std::clamp(milliseconds, -kMaxSpanMilliseconds, kMaxSpanMilliseconds));
    std::string text = HoursMinutesSeconds(ms / 3600000 % 24, ms);
    if (includeMilliseconds) text += "." + Pad(ms % 1000, 3);
    return text;
}

}  // namespace vd
