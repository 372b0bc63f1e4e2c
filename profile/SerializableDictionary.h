#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vd {

// The save-game text that carries the whole profile to and from the cloud saves: one record
// per value, "key@value%letter;", records back to back with no header. Letters: "f" float,
// "s" text, "b" bool ("True" / "False"), "l" long, "d" int. Numbers use the invariant form of
// NumberText. The text travels as UTF-16LE bytes, two per unit, with no byte-order mark.
//
// One export is built here record by record; the values of the last parsed text stay here for
// look-up (the cloud dialog shows a save's cash and date before the player loads it). Static
// state, main thread only. Reached as PlayerData::SerializableDictionary.
class SerializableDictionary {
public:
    using Value = std::variant<int, float, bool, std::int64_t, std::string>;
    using Bytes = std::vector<std::uint8_t>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Appends one record. A key or text holding "@", "%" or ";" cannot be carried, nor a
    // non-finite float or a text that is not valid UTF-8: that record is left out (logged).
    static void Serialize(std::string_view key, int value);
    static void Serialize(std::string_view key, float value);
    static void Serialize(std::string_view key, bool value);
    static void Serialize(std::string_view key, std::int64_t value);
    static void Serialize(std::string_view key, std::string_view value);
    // Without it a string literal would pick the bool form.
    static void Serialize(std::string_view key, const char* value) {
        Serialize(key, std::string_view(value));
    }

    // Forgets the text being built and the last parsed values.
    static void Clear();
    // The built text as bytes; then the text and the parsed values are emptied.
    static Bytes GetByteArray();
    // The byte form of any text; none when it is not valid UTF-8.
    static std::optional<Bytes> GetBytes(std::string_view text);
    // The text of a byte form; none for an odd byte count or units that are not valid UTF-16.
    static std::optional<std::string> GetString(std::span<const std::uint8_t> bytes);

    // Parses a byte form, replacing the last parsed values. A record that cannot be read is
    // logged; if its value merely fails to read it is kept as the type's zero (an unknown
    // letter gives the int 0), otherwise it is skipped. Of two records with one key the first
    // counts. True only when the whole text is well formed: whole bytes, valid UTF-16, every
    // record cut by exactly two separators ("@" or "%", in either order) into key, value and
    // a known letter, a value that reads as its type, and the text ending with ";". An
    // unreadable byte form leaves no values.
    static bool Deserialize(std::span<const std::uint8_t> buffer);

    // The parsed value of a key; none when absent.
    static std::optional<Value> GetValue(std::string_view key);
    static bool ContainsValue(std::string_view key);
    // Every parsed value, by key.
    static const Values& GetValues();

    // Cars owned according to the last parsed text: every catalogue car whose owned key holds
    // true. A car whose owned value is missing or not a bool is logged and not counted.
    static int GetOwnedVehicleCount();

    // The text built so far.
    static const std::string& Buffer();
};

}  // namespace vd
