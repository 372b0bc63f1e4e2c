#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// Separators of one culture's number texts.
struct NumberFormat {
    std::string name;  // "de-DE"; empty for the invariant culture
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
};

// Numbers shown to the player follow the display culture, taken from the locale (LC_ALL, then
// LC_NUMERIC, then LANG) unless pinned with Set. Stored numbers never go through here: they use
// the invariant form.
class DisplayCulture {
public:
    static const NumberFormat& Current();
    // Pins the culture ("de-DE", "fr", "de_CH.UTF-8"); "" pins the invariant culture.
    static void Set(std::string_view cultureName);
    // Drops the pin and reads the locale again.
    static void Reset();

    static const NumberFormat& Invariant();
    // The separators of a culture by name; an unknown region falls back to its language, an
    // unknown language to the invariant separators.
    static NumberFormat Lookup(std::string_view cultureName);
    // "de_DE.UTF-8@euro" -> "de-DE"; "C", "POSIX" and "" -> "" (invariant).
    static std::string CultureFromLocale(std::string_view locale);

    // Fixed-point text without grouping ("1234,50" in de-DE). Rounds half away from zero on the
    // exact binary value; a result that shows as zero carries no sign.
    static std::string FormatFixed(double value, int decimals);
    static std::string FormatFixed(double value, int decimals, const NumberFormat& format);
    // The same with thousands grouping ("1.234,50" in de-DE).
    static std::string FormatNumber(double value, int decimals);
    static std::string FormatNumber(double value, int decimals, const NumberFormat& format);
    static std::string FormatInteger(std::int64_t value);
    static std::string FormatInteger(std::int64_t value, const NumberFormat& format);

    // Reads a number written with the culture's separators: optional blanks around it, an
    // optional sign, group separators between integer digits, one decimal separator and an
    // optional exponent. Nothing when the text is not such a number or does not fit a finite
    // float; a value too small for a float reads as zero.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text, const NumberFormat& format);
};

}  // namespace vd
