/*
 * Stores numbers and texts in the engine's preference store as enciphered text and turns them back
 * on reading. Number getters go through GetNumber, which fetches the stored text first and
 * deciphers and parses it only when the cache cannot answer; number setters go through SetNumber,
 * which caches a value once the store has taken it. Texts share the write path but skip the
 * caches. The caches serve the whole process and are keyed by preference name.
 */
#include "profile/PlayerPrefsCryp.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/Cryp.h"
#include "profile/NumberText.h"

namespace vd {
namespace {

// A cached number remembers the enciphered text it came from and counts only while the store
// still holds that text, so a replaced store or an entry changed elsewhere is never masked.
template <typename T>
struct CachedNumber {
    // Both texts must match for a hit: the same enciphered text read with another password has to
    // be deciphered again, as its result may differ.
    std::string stored;
    std::string password;
    T value;
};

template <typename T>
using Cache = std::map<std::string, CachedNumber<T>, std::less<>>;

// One map per number type, so a key read both as int and as float keeps a separate entry in each.
struct Caches {
    Cache<int> ints;
    Cache<float> floats;
    Cache<std::int64_t> longs;

    void Clear() {
        ints.clear();
        floats.clear();
        longs.clear();
    }
};

Caches& TheCaches() {
    static Caches sCaches;
    return sCaches;
}

void LogFailedWrite(std::string_view name, std::string_view why) {
    std::string line = "PlayerPrefsCryp: value for key \"";
    line += name;
    line += "\" not stored: ";
    line += why;
    engine::Log::Warning(line);
}

// `member` picks the map for T, and `defaultText` is the default in the form `parse` reads. The
// default comes back when the entry is missing, does not decipher or does not parse; none of these
// adds to the cache, so such an entry is tried afresh on the next call.
template <typename T, typename Parse>
T GetNumber(Cache<T> Caches::*member, std::string_view name, T defaultValue,
            const std::string& defaultText, std::string_view password, Parse parse) {
    Cache<T>& cache = TheCaches().*member;
    auto stored = engine::PlayerPrefs::Store().FindString(name);
    if (!stored) return defaultValue;
    auto hit = cache.find(name);
    if (hit != cache.end() && hit->second.stored == *stored && hit->second.password == password)
        return hit->second.value;
    // An empty deciphered text stands for the default, which is then cached like a value.
    auto text = Cryp::Decrypt(*stored, password, defaultText);
    if (!text) return defaultValue;
    std::optional<T> value = parse(*text);
    if (!value) return defaultValue;
    // The stored text is moved only here, after Decrypt has used it. An older entry for the key is
    // replaced, so a map holds at most one entry per key.
    cache.insert_or_assign(std::string(name),
                           CachedNumber<T>{std::move(*stored), std::string(password), *value});
    return *value;
}

// The enciphered text as stored, or none (logged) when it cannot be enciphered or stored.
std::optional<std::string> Write(std::string_view name, std::string_view text,
                                 std::string_view password, std::string_view cannotEncipher) {
    auto encrypted = Cryp::Encrypt(text, password);
    if (!encrypted) {
        LogFailedWrite(name, cannotEncipher);
        return std::nullopt;
    }
    if (!engine::PlayerPrefs::Store().SetString(name, *encrypted)) {
        LogFailedWrite(name, "the preference store refused it");
        return std::nullopt;
    }
    return encrypted;
}

// The cache changes only after Write has succeeded. It keeps the very text handed to the store, so
// the next read with the same password finds a match and deciphers nothing.
template <typename T>
bool SetNumber(Cache<T> Caches::*member, std::string_view name, T value, const std::string& text,
               std::string_view password) {
    auto stored = Write(name, text, password, "it cannot be enciphered");
    if (!stored) return false;
    (TheCaches().*member)
        .insert_or_assign(std::string(name),
                          CachedNumber<T>{std::move(*stored), std::string(password), value});
    return true;
}

}  // namespace

int PlayerPrefsCryp::GetInt(std::string_view name, int defaultValue, std::string_view password) {
    return GetNumber(&Caches::ints, name, defaultValue, NumberText::FormatInt(defaultValue),
                     password, NumberText::ParseInt);
}

bool PlayerPrefsCryp::SetInt(std::string_view name, int value, std::string_view password) {
    return SetNumber(&Caches::ints, name, value, NumberText::FormatInt(value), password);
}

float PlayerPrefsCryp::GetFloat(std::string_view name, float defaultValue,
                                std::string_view password) {
    // A non-finite default has no text: an empty entry then fails to parse and reads as it.
    return GetNumber(&Caches::floats, name, defaultValue,
                     NumberText::FormatFloat(defaultValue).value_or(std::string()), password,
                     NumberText::ParseFloat);
}

bool PlayerPrefsCryp::SetFloat(std::string_view name, float value, std::string_view password) {
    auto text = NumberText::FormatFloat(value);
    if (!text) {
        LogFailedWrite(name, "it is not a finite number");
        return false;
    }
    return SetNumber(&Caches::floats, name, value, *text, password);
}

std::int64_t PlayerPrefsCryp::GetLong(std::string_view name, std::int64_t defaultValue,
                                      std::string_view password) {
    return GetNumber(&Caches::longs, name, defaultValue, NumberText::FormatLong(defaultValue),
                     password, NumberText::ParseLong);
}

bool PlayerPrefsCryp::SetLong(std::string_view name, std::int64_t value,
                              std::string_view password) {
    return SetNumber(&Caches::longs, name, value, NumberText::FormatLong(value), password);
}

std::string PlayerPrefsCryp::GetString(std::string_view name, std::string_view defaultValue,
                                       std::string_view password) {
    auto stored = engine::PlayerPrefs::Store().FindString(name);
    if (!stored) return std::string(defaultValue);
    auto text = Cryp::Decrypt(*stored, password, defaultValue);
    return text ? std::move(*text) : std::string(defaultValue);
}

bool PlayerPrefsCryp::SetString(std::string_view name, std::string_view value,
                                std::string_view password) {
    // A number cached earlier under this key needs no removal: once the stored text differs, the
    // remembered one no longer matches and the next number read deciphers anew.
    return Write(name, value, password, "the text holds characters the cipher cannot carry")
        .has_value();
}

bool PlayerPrefsCryp::CanEncode(std::string_view value, std::string_view password) {
    // Runs the whole enciphering and drops the result; the store is not asked, so true does not
    // promise that it would accept the text.
    return Cryp::Encrypt(value, password).has_value();
}

void PlayerPrefsCryp::ClearCache() {
    TheCaches().Clear();
}

}  // namespace vd
