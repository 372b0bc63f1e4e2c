#include "core/text/DisplayCulture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace vd {
namespace {

constexpr const char* kNbsp = "\u00A0";
constexpr const char* kNarrowNbsp = "\u202F";

struct CultureEntry {
    const char* name;
    const char* decimalSeparator;
    const char* groupSeparator;
    const char* negativeSign;
};

// Region entries come before their language's entry where they differ from it.
constexpr std::array kCultures{
    CultureEntry{"en", ".", ",", "-"},
    CultureEntry{"de-CH", ".", "\u2019", "-"},
    CultureEntry{"de-AT", ",", kNbsp, "-"},
    CultureEntry{"de", ",", ".", "-"},
    CultureEntry{"fr-CH", ",", kNarrowNbsp, "-"},
    CultureEntry{"fr", ",", kNarrowNbsp, "-"},
    CultureEntry{"es-MX", ".", ",", "-"},
    CultureEntry{"es-US", ".", ",", "-"},
    CultureEntry{"es", ",", ".", "-"},
    CultureEntry{"it-CH", ".", "\u2019", "-"},
    CultureEntry{"it", ",", ".", "-"},
    CultureEntry{"pt-PT", ",", kNbsp, "-"},
    CultureEntry{"pt", ",", ".", "-"},
    CultureEntry{"ru", ",", kNbsp, "-"},
    CultureEntry{"uk", ",", kNbsp, "-"},
    CultureEntry{"pl", ",", kNbsp, "-"},
    CultureEntry{"cs", ",", kNbsp, "-"},
    CultureEntry{"tr", ",", ".", "-"},
    CultureEntry{"nl", ",", ".", "-"},
    CultureEntry{"id", ",", ".", "-"},
    CultureEntry{"sv", ",", kNbsp, "\u2212"},
    CultureEntry{"fi", ",", kNbsp, "\u2212"},
    CultureEntry{"nb", ",", kNbsp, "\u2212"},
    CultureEntry{"da", ",", ".", "-"},
    CultureEntry{"zh", ".", ",", "-"},
    CultureEntry{"ja", ".", ",", "-"},
    CultureEntry{"ko", ".", ",", "-"},
};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

NumberFormat FromEntry(const CultureEntry& e, std::string name) {
    return NumberFormat{std::move(name), e.decimalSeparator, e.groupSeparator, e.negativeSign};
}

NumberFormat CultureOfLocale() {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return DisplayCulture::Lookup(DisplayCulture::CultureFromLocale(value));
    }
    return DisplayCulture::Invariant();
}

struct CultureState {
    bool resolved = false;  // false: read the locale at the next use
    NumberFormat current;
};

CultureState& State() {
    static CultureState sState;
    return sState;
}

// Exact decimal digits of |value| (integer part, fraction part), rounded half away from zero
// at the given number of decimals.
void ExactDigits(double value, int decimals, std::string& integer, std::string& fraction) {
    // 1100 fraction digits hold every double exactly (the longest needs 1074).
    std::array<char, 1500> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                      std::chars_format::fixed, 1100);
    std::string_view text(buf.data(), static_cast<std::size_t>(result.ptr - buf.data()));
    const auto point = text.find('.');
    integer = std::string(text.substr(0, point));
    // A view: the 1100 digits are read in place, not copied (a HUD formats numbers every frame).
    const std::string_view rest = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const bool roundUp = static_cast<std::size_t>(decimals) < rest.size() &&
                         rest[static_cast<std::size_t>(decimals)] >= '5';
    fraction = std::string(rest.substr(0, std::min(rest.size(), static_cast<std::size_t>(decimals))));
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (!roundUp) return;
    std::string all = integer + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        char& d = all[static_cast<std::size_t>(i)];
        if (d == '9') {
            d = '0';
        } else {
            ++d;
            break;
        }
    }
    if (i < 0) all.insert(all.begin(), '1');
    integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
}

std::string Group(const std::string& digits, const std::string& separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string Format(double value, int decimals, bool grouped, const NumberFormat& format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? format.negativeSign + "\u221E" : "\u221E";
    decimals = std::clamp(decimals, 0, 100);
    std::string integer, fraction;
    ExactDigits(value, decimals, integer, fraction);
    const bool zero =
        std::all_of(integer.begin(), integer.end(), [](char c) { return c == '0'; }) &&
        std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string out = (value < 0 && !zero) ? format.negativeSign : std::string();
    out += grouped ? Group(integer, format.groupSeparator) : integer;
    if (decimals > 0) out += format.decimalSeparator + fraction;
    return out;
}

bool IsBlankSeparator(std::string_view s) {
    return s == " " || s == kNbsp || s == kNarrowNbsp;
}

// A culture's no-break space also matches a plain or other no-break space typed by a person.
std::size_t MatchSeparator(std::string_view text, std::size_t pos, std::string_view separator) {
    if (separator.empty()) return 0;
    if (text.substr(pos, separator.size()) == separator) return separator.size();
    if (IsBlankSeparator(separator))
        for (std::string_view blank :
             {std::string_view(" "), std::string_view(kNbsp), std::string_view(kNarrowNbsp)})
            if (text.substr(pos, blank.size()) == blank) return blank.size();
    return 0;
}

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

const NumberFormat& DisplayCulture::Invariant() {
    static const NumberFormat invariant{};
    return invariant;
}

const NumberFormat& DisplayCulture::Current() {
    CultureState& state = State();
    if (!state.resolved) {
        state.current = CultureOfLocale();
        state.resolved = true;
    }
    return state.current;
}

void DisplayCulture::Set(std::string_view cultureName) {
    CultureState& state = State();
    state.current = Lookup(CultureFromLocale(cultureName));
    state.resolved = true;
}

void DisplayCulture::Reset() {
    State().resolved = false;
}

std::string DisplayCulture::CultureFromLocale(std::string_view locale) {
    const auto cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    if (locale.empty() || locale == "C" || locale == "POSIX") return "";
    std::string name(locale);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

NumberFormat DisplayCulture::Lookup(std::string_view cultureName) {
    if (cultureName.empty()) return Invariant();
    for (const auto& e : kCultures)
        if (EqualsIgnoreCase(cultureName, e.name)) return FromEntry(e, std::string(cultureName));
    const std::string_view language = cultureName.substr(0, cultureName.find('-'));
    for (const auto& e : kCultures)
        if (EqualsIgnoreCase(language, e.name)) return FromEntry(e, std::string(cultureName));
    NumberFormat fallback = Invariant();
    fallback.name = std::string(cultureName);
    return fallback;
}

std::string DisplayCulture::FormatFixed(double value, int decimals) {
    return FormatFixed(value, decimals, Current());
}
std::string DisplayCulture::FormatFixed(double value, int decimals, const NumberFormat& format) {
    return Format(value, decimals, false, format);
}
std::string DisplayCulture::FormatNumber(double value, int decimals) {
    return FormatNumber(value, decimals, Current());
}
std::string DisplayCulture::FormatNumber(double value, int decimals, const NumberFormat& format) {
    return Format(value, decimals, true, format);
}
std::string DisplayCulture::FormatInteger(std::int64_t value) {
    return FormatInteger(value, Current());
}
std::string DisplayCulture::FormatInteger(std::int64_t value, const NumberFormat& format) {
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return (value < 0 ? format.negativeSign : std::string()) +
           Group(std::to_string(magnitude), format.groupSeparator);
}

std::optional<float> DisplayCulture::ParseFloat(std::string_view text) {
    return ParseFloat(text, Current());
}

std::optional<float> DisplayCulture::ParseFloat(std::string_view text, const NumberFormat& format) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && IsWhite(text[pos])) ++pos;

    std::string invariant;
    if (std::size_t n = MatchSeparator(text, pos, format.negativeSign); n > 0) {
        invariant += '-';
        pos += n;
    } else if (pos < end && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-') invariant += '-';
        ++pos;
    }

    bool digits = false;
    bool decimal = false;
    int integerDigits = 0;  // significant digits before the point
    int leadingFractionZeros = 0;
    bool significant = false;
    while (pos < end) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (c != '0') significant = true;
            if (!decimal && significant) ++integerDigits;
            if (decimal && !significant) ++leadingFractionZeros;
            invariant += c;
            ++pos;
            continue;
        }
        if (!decimal) {
            if (std::size_t n = MatchSeparator(text, pos, format.decimalSeparator); n > 0) {
                decimal = true;
                invariant += '.';
                pos += n;
                continue;
            }
            if (digits) {
                if (std::size_t n = MatchSeparator(text, pos, format.groupSeparator); n > 0) {
                    pos += n;
                    continue;
                }
            }
        }
        break;
    }
    if (!digits) return std::nullopt;

    long long exponent = 0;
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        bool negative = false;
        if (p < end && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
        if (p < end && text[p] >= '0' && text[p] <= '9') {
            while (p < end && text[p] >= '0' && text[p] <= '9') {
                exponent = std::min<long long>(exponent * 10 + (text[p] - '0'), 1'000'000'000LL);
                ++p;
            }
            if (negative) exponent = -exponent;
            invariant += 'e' + std::to_string(exponent);
            pos = p;
        }
    }
    while (pos < end && IsWhite(text[pos])) ++pos;
    if (pos != end) return std::nullopt;

    float value = 0;
    const char* first = invariant.data();
    const char* last = first + invariant.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ptr != last) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is not a number we can hold; too small is as good as zero.
        const long long magnitude =
            (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
        if (!significant || magnitude <= 0) return invariant[0] == '-' ? -0.0f : 0.0f;
        return std::nullopt;
    }
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace vd
