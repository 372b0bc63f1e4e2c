/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale, so a
 * decimal comma setting cannot change the text. Integers share two templates, while floats have
 * their own pair that also refuses non-finite values.
 */
#include "profile/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vd {
namespace {

template <typename T>
std::string FormatIntegral(T value) {
    // The longest 64-bit text, "-9223372036854775808", has 20 characters, so 32 always suffice and
    // no error check is needed.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> ParseIntegral(std::string_view text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    auto result = std::from_chars(first, last, value);
    // from_chars stops at the first character that does not fit: "12x" yields 12 with the pointer
    // at "x", which the end test refuses.
    if (text.empty() || result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText::FormatInt(int value) {
    return FormatIntegral(value);
}

std::string NumberText::FormatLong(std::int64_t value) {
    return FormatIntegral(value);
}

std::optional<std::string> NumberText::FormatFloat(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    return ParseIntegral<int>(text);
}

std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseIntegral<std::int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = first + text.size();
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (text.empty() || result.ec != std::errc() || result.ptr != last) return std::nullopt;
    // from_chars reads "inf" and "nan" without an error.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace vd
