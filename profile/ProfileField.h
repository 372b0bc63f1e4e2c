#pragma once

#include <string_view>
#include <type_traits>

namespace vd {

// One stored property of the profile, described once: its name (for log lines), its preference
// key, its default, and the values it may hold. Its getter reads through it, its setter writes
// through it and the save import checks through it, so a range cannot differ between them.
//
// T is bool, int, std::int64_t, float, or std::string_view for texts. A number may have a range
// and a rule beyond it (a stored value outside reads as the default, a write or an import of one
// is refused). A text may have a rule for the names it knows (a stored name the rule refuses
// reads as the default; a save may carry a known name or the empty one, which stands for the
// default) and may refuse the empty text (the write is ignored).
template <typename T>
struct ProfileField {
    using Value = T;
    std::string_view name;
    std::string_view key;
    T def{};
    bool ranged = false;
    T lo{};
    T hi{};
    bool (*rule)(T) = nullptr;
    bool refusesEmpty = false;

    static constexpr bool kText = std::is_same_v<T, std::string_view>;

    // A number the property may hold (NaN never does when there is a range).
    constexpr bool Holds(T value) const {
        if constexpr (!kText) {
            if (ranged && !(value >= lo && value <= hi)) return false;
        }
        return !rule || rule(value);
    }
    // What the getter gives for a stored value.
    constexpr T Read(T stored) const { return Holds(stored) ? stored : def; }
    // Whether the setter stores the value.
    constexpr bool Stores(T value) const {
        if constexpr (kText)
            return !(refusesEmpty && value.empty());
        else
            return Holds(value);
    }
    // Whether a save-game text may carry the value, and what the import writes for it.
    constexpr bool Imports(T value) const {
        if constexpr (kText) {
            if (rule) return value.empty() || rule(value);
            return Stores(value);
        } else {
            return Holds(value);
        }
    }
    constexpr T Imported(T value) const {
        if constexpr (kText) {
            if (rule && value.empty()) return def;
        }
        return value;
    }
};

template <typename T>
constexpr ProfileField<T> Plain(std::string_view name, std::string_view key, T def) {
    return {name, key, def};
}

template <typename T>
constexpr ProfileField<T> Ranged(std::string_view name, std::string_view key, T def, T lo, T hi) {
    return {name, key, def, true, lo, hi};
}

template <typename T>
constexpr ProfileField<T> Ruled(std::string_view name, std::string_view key, T def,
                                bool (*rule)(T)) {
    return {name, key, def, false, {}, {}, rule};
}

// A name the game looks up (a car, a map, a career level).
constexpr ProfileField<std::string_view> KnownName(std::string_view name, std::string_view key,
                                                   std::string_view def,
                                                   bool (*known)(std::string_view),
                                                   bool refusesEmpty = false) {
    return {name, key, def, false, {}, {}, known, refusesEmpty};
}

constexpr ProfileField<std::string_view> Text(std::string_view name, std::string_view key,
                                              std::string_view def, bool refusesEmpty) {
    return {name, key, def, false, {}, {}, nullptr, refusesEmpty};
}

}  // namespace vd
