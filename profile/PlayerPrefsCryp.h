#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vd {

// Typed preferences over engine::PlayerPrefs::Store(): every value is kept as its invariant
// number text (or the text itself), enciphered with `password`. Reads never fail: a missing,
// undecipherable or unparsable entry gives the caller's default. Writes return false, log, and
// leave both the entry and the caches as they were when the value cannot be stored.
//
// Number reads are cached (some values are read every frame): a read whose stored text is the
// one last deciphered for that key skips the deciphering. A cached value never outlives its
// entry: a changed entry or another store is read afresh.
class PlayerPrefsCryp {
public:
    static int GetInt(std::string_view name, int defaultValue, std::string_view password);
    static bool SetInt(std::string_view name, int value, std::string_view password);

    static float GetFloat(std::string_view name, float defaultValue, std::string_view password);
    // Refuses NaN and infinities.
    static bool SetFloat(std::string_view name, float value, std::string_view password);

    static std::int64_t GetLong(std::string_view name, std::int64_t defaultValue,
                                std::string_view password);
    static bool SetLong(std::string_view name, std::int64_t value, std::string_view password);

    // Strings are never cached.
    static std::string GetString(std::string_view name, std::string_view defaultValue,
                                 std::string_view password);
    static bool SetString(std::string_view name, std::string_view value, std::string_view password);

    // True when `value` could be stored under `password` (valid UTF-8, every unit encodable).
    static bool CanEncode(std::string_view value, std::string_view password);

    static void ClearCache();
};

}  // namespace vd
