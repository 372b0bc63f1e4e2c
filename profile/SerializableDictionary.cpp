/*
 * Builds and reads the save-game text, a run of records that each hold a key, a value and a type
 * letter. The Serialize overloads append records to a buffer, and GetByteArray turns it into
 * bytes. Deserialize goes the other way, from bytes to text to a map of typed values, which
 * GetValue and the other lookups read. Buffer and map live in one state shared by the whole
 * process, so writing and reading are separate phases: Clear, Deserialize and GetByteArray each
 * drop what both held before.
 */
#include "profile/SerializableDictionary.h"

#include "core/text/Utf16.h"
#include "engine/core/Log.h"
#include "profile/NumberText.h"
#include "profile/VehicleInfo.h"

namespace vd {
namespace {

// Serialize adds to `buffer` only; `values` is filled by Deserialize, which also leaves the text
// it read in `buffer`. A Serialize after it without a Clear therefore adds to that text.
struct State {
    std::string buffer;
    SerializableDictionary::Values values;
};

State& TheState() {
    static State sState;
    return sState;
}

constexpr std::string_view kSeparators = "@%;";

// A hostile text may hold huge records; the log gets only their start, cut on a whole character.
std::string ForLog(std::string_view piece) {
    return ShortenUtf8(piece, 80);
}

// Writes one record: key "coins" with the int 250 becomes "coins@250%d;". There is no escaping, so
// a separator inside a key or text would shift the cuts made by Deserialize; such a record is left
// out whole.
void Append(std::string_view key, std::string_view text, char letter) {
    if (key.find_first_of(kSeparators) != std::string_view::npos ||
        text.find_first_of(kSeparators) != std::string_view::npos) {
        engine::Log::Warning("SerializableDictionary: value of \"" + ForLog(key) +
                             "\" holds \"@\", \"%\" or \";\"; left out of the save-game text");
        return;
    }
    // GetByteArray converts the buffer in one go, so a single invalid piece would cost the whole
    // text. Checking before the first append also leaves no half record behind.
    if (!Utf8ToUtf16(key) || !Utf8ToUtf16(text)) {
        engine::Log::Warning("SerializableDictionary: value of \"" + ForLog(key) +
                             "\" is not valid text; left out of the save-game text");
        return;
    }
    std::string& buffer = TheState().buffer;
    buffer += key;
    buffer += '@';
    buffer += text;
    buffer += '%';
    buffer += letter;
    buffer += ';';
}

// Folds only the ASCII letters of `text`; `lower` must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// The value of a record by its letter; `readable` turns false when the text does not read as
// that type, or the letter is unknown (the value is then the type's zero, or the int 0).
SerializableDictionary::Value ReadValue(std::string_view text, std::string_view letter,
                                        std::string_view piece, bool& readable) {
    readable = true;
    SerializableDictionary::Value value;
    if (letter == "d") {
        auto number = NumberText::ParseInt(text);
        readable = number.has_value();
        // The number branches fall back to a zero of their exact type, so the variant holds the
        // type the letter names even when the text does not read.
        value = number.value_or(0);
    } else if (letter == "f") {
        auto number = NumberText::ParseFloat(text);
        readable = number.has_value();
        value = number.value_or(0.0f);
    } else if (letter == "l") {
        auto number = NumberText::ParseLong(text);
        readable = number.has_value();
        value = number.value_or(std::int64_t{0});
    } else if (letter == "b") {
        const bool isTrue = EqualsIgnoringCase(text, "true");
        readable = isTrue || EqualsIgnoringCase(text, "false");
        value = isTrue;
    } else if (letter == "s") {
        value = std::string(text);
    } else {
        engine::Log::Warning("ZXC DeSerializeBuffer, Error on " + ForLog(piece) + " " +
                             ForLog(letter));
        readable = false;
        return 0;
    }
    if (!readable)
        engine::Log::Warning("ZXC DeSerializeBuffer, unreadable value on " + ForLog(piece));
    return value;
}

}  // namespace

void SerializableDictionary::Serialize(std::string_view key, int value) {
    Append(key, NumberText::FormatInt(value), 'd');
}

void SerializableDictionary::Serialize(std::string_view key, float value) {
    auto text = NumberText::FormatFloat(value);
    if (!text) {
        engine::Log::Warning("SerializableDictionary: value of \"" + ForLog(key) +
                             "\" is not a finite number; left out of the save-game text");
        return;
    }
    Append(key, *text, 'f');
}

void SerializableDictionary::Serialize(std::string_view key, bool value) {
    Append(key, value ? "True" : "False", 'b');
}

void SerializableDictionary::Serialize(std::string_view key, std::int64_t value) {
    Append(key, NumberText::FormatLong(value), 'l');
}

void SerializableDictionary::Serialize(std::string_view key, std::string_view value) {
    Append(key, value, 's');
}

void SerializableDictionary::Clear() {
    TheState().buffer.clear();
    TheState().values.clear();
}

SerializableDictionary::Bytes SerializableDictionary::GetByteArray() {
    // The buffer holds only records that passed the text check in Append.
    Bytes bytes = GetBytes(TheState().buffer).value_or(Bytes{});
    Clear();
    return bytes;
}

// Two bytes per UTF-16 unit, low byte first, with no byte order mark added: "A" gives 0x41, 0x00.
// A character outside the basic plane takes two units, so four bytes.
std::optional<SerializableDictionary::Bytes> SerializableDictionary::GetBytes(
    std::string_view text) {
    auto units = Utf8ToUtf16(text);
    if (!units) return std::nullopt;
    Bytes bytes;
    bytes.reserve(units->size() * 2);
    for (char16_t unit : *units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::optional<std::string> SerializableDictionary::GetString(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return Utf16ToUtf8(units);
}

// False does not mean that nothing was read: good records before and after a bad one are kept, and
// an unreadable value is stored as zero or false. Old contents go first, so a text that cannot be
// converted leaves the state empty.
bool SerializableDictionary::Deserialize(std::span<const std::uint8_t> buffer) {
    State& state = TheState();
    state.buffer.clear();
    state.values.clear();
    auto text = GetString(buffer);
    if (!text) {
        engine::Log::Warning(buffer.size() % 2 != 0
                                 ? "ZXC DeSerializeBuffer, odd byte count; nothing read"
                                 : "ZXC DeSerializeBuffer, not valid UTF-16 text; nothing read");
        return false;
    }
    state.buffer = std::move(*text);

    // The separators are ASCII, so splitting the UTF-8 form never cuts a character.
    const std::string_view all = state.buffer;
    // `all` points into state.buffer, so the buffer must not change until the loop ends. An empty
    // text is well formed; a last record without its ";" is still read but makes the result false.
    bool wellFormed = all.empty() || all.back() == ';';
    if (!wellFormed) engine::Log::Warning("ZXC DeSerializeBuffer, the text does not end a record");
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find(';', start);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view piece = all.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;

        // Either separator cuts the piece, in whatever order they come: key, value, letter.
        const std::size_t first = piece.find_first_of("@%");
        const std::size_t second = first == std::string_view::npos
                                       ? std::string_view::npos
                                       : piece.find_first_of("@%", first + 1);
        // Exactly two separators must be present. In "coins@250%d" they stand at 5 and 9, which
        // gives "coins", "250" and "d"; a third one rejects the piece.
        const bool threeParts = second != std::string_view::npos &&
                                piece.find_first_of("@%", second + 1) == std::string_view::npos;
        if (!threeParts) {
            engine::Log::Warning("ZXC DeSerializeBuffer, Error 2 on " + ForLog(piece));
            wellFormed = false;
            continue;
        }
        const std::string_view key = piece.substr(0, first);
        const std::string_view valueText = piece.substr(first + 1, second - first - 1);
        const std::string_view letter = piece.substr(second + 1);

        bool readable = true;
        Value value = ReadValue(valueText, letter, piece, readable);
        if (!readable) wellFormed = false;
        // The first record of a key counts.
        state.values.emplace(std::string(key), std::move(value));
    }
    return wellFormed;
}

// Gives a copy, which stays valid after Clear; GetValues instead hands out the live map, whose
// contents change with the next Deserialize, Clear or GetByteArray.
std::optional<SerializableDictionary::Value> SerializableDictionary::GetValue(
    std::string_view key) {
    const Values& values = TheState().values;
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

// True also for a key whose value did not read, as its zero is in the map.
bool SerializableDictionary::ContainsValue(std::string_view key) {
    return TheState().values.contains(key);
}

const SerializableDictionary::Values& SerializableDictionary::GetValues() {
    return TheState().values;
}

// Looks up the owned key of each listed car in the values last deserialized, so it gives 0 before
// a Deserialize or after a GetByteArray. A missing or non-bool value is logged and not counted.
int SerializableDictionary::GetOwnedVehicleCount() {
    int count = 0;
    for (VehicleInfo* car : VehicleInfo::GetVehicleInfoList()) {
        const std::string& key = car->GetKeys().sOwned;
        auto value = GetValue(key);
        if (!value || !std::holds_alternative<bool>(*value)) {
            engine::Log::Warning("ZXC exception Deserialize GetOwnedVehicleCount : " + key +
                                 (value ? " is not a bool" : " is missing"));
            continue;
        }
        if (std::get<bool>(*value)) ++count;
    }
    return count;
}

const std::string& SerializableDictionary::Buffer() {
    return TheState().buffer;
}

}  // namespace vd
