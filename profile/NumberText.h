#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// Stored numbers use one invariant text: "." as decimal point, no grouping, and for floats the
// shortest text that reads back to the same value. Parsing takes exactly that form: the whole
// text must be a number (no blanks, no "+", no separators), in range, and a float must be finite.
struct NumberText {
    static std::string FormatInt(int value);
    static std::string FormatLong(std::int64_t value);
    // Non-finite floats have no stored form.
    static std::optional<std::string> FormatFloat(float value);

    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace vd
