#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vd {

// One field of a data file's object, described once: its key, the member of S it fills, and the
// check its value must pass. The field reader walks a table of these to refuse unknown keys, to
// read every field and to check every range, so a key is never written out three times.
template <typename S>
struct FieldRow {
    enum class Check { kNone, kPositive, kNonNegative, kBetween, kNotEmpty };
    using Member =
        std::variant<float S::*, int S::*, bool S::*, std::string S::*, std::vector<float> S::*>;

    std::string_view key;
    Member member;
    Check check = Check::kNone;
    float lo = 0, hi = 0;  // a whole-number member's bounds are whole numbers

    constexpr FieldRow Positive() const { return With(Check::kPositive); }
    constexpr FieldRow NonNegative() const { return With(Check::kNonNegative); }
    constexpr FieldRow NotEmpty() const { return With(Check::kNotEmpty); }
    constexpr FieldRow Between(float low, float high) const {
        FieldRow row = With(Check::kBetween);
        row.lo = low;
        row.hi = high;
        return row;
    }

private:
    constexpr FieldRow With(Check c) const {
        FieldRow row = *this;
        row.check = c;
        return row;
    }
};

template <typename S, typename M>
constexpr FieldRow<S> Row(std::string_view key, M S::*member) {
    return {key, member};
}

}  // namespace vd
