/*
 * Turns text into symbols of the configured alphabet and back, using a repeating key. Encode XORs
 * each unit with the key, adds the key length and spells the resulting byte as two symbols; Decode
 * undoes these steps in reverse, so both need the same key and alphabet. The binary-digit helpers
 * work apart from the cipher and its settings.
 */
#include "profile/XOREncryptionDecryption.h"

#include <cstdint>

#include "profile/CipherSettings.h"

namespace vd {
namespace {

// The nibble the symbol at `position` spells. Unknown symbols read as zero; a truncating
// division keeps small negatives at 0. None when the symbol spells more than 15.
std::optional<std::int32_t> NibbleAt(std::u16string_view data, std::size_t position) {
    const int index = XOREncryptionDecryption::GetNFromB64(data[position]);
    // Undoes the index Encode builds: index 13 at position 1 gives (13 - 1) / 4 = 3.
    const int g = index < 0 ? 0 : (index - static_cast<int>(position % 4)) / 4;
    if (g > 15) return std::nullopt;
    return g;
}

}  // namespace

std::optional<std::u16string> XOREncryptionDecryption::Encode(std::u16string_view data,
                                                              std::u16string_view key) {
    if (key.empty()) return std::nullopt;
    const std::string& alphabet = CipherSettings::Current().Alphabet;
    const auto keyLength = static_cast<std::int32_t>(key.size());
    std::u16string out;
    out.reserve(data.size() * 2);
    std::size_t k = 0;
    std::size_t group = 0;
    for (char16_t c : data) {
        // With a key of length 3 and an XOR result of 64, v is 67 (0x43), so the nibbles are 4 and
        // 3.
        const std::int32_t v = keyLength + (static_cast<std::int32_t>(c) ^ key[k]);
        // One byte per unit: anything wider has no encoding, and the whole text fails.
        if (v > 255) return std::nullopt;
        for (int nibble : {v >> 4, v & 0xF}) {
            // Each nibble has four possible symbols, chosen by output position. The index reaches
            // 15 * 4 + 3 = 63, so the alphabet must hold at least 64 symbols. Nibbles 4 and 3 at
            // positions 0 and 1 give 16 and 13.
            const auto index = static_cast<std::size_t>(nibble * 4) + group % 4;
            out.push_back(static_cast<unsigned char>(alphabet[index]));
            ++group;
        }
        if (++k == key.size()) k = 0;
    }
    return out;
}

std::optional<std::u16string> XOREncryptionDecryption::Decode(std::u16string_view data,
                                                              std::u16string_view key) {
    if (key.empty()) return std::nullopt;
    const auto keyLength = static_cast<std::int32_t>(key.size());
    std::u16string out;
    out.reserve(data.size() / 2);
    std::size_t k = 0;
    // Pairs of nibbles make a byte; an unpaired last symbol is dropped.
    for (std::size_t j = 0; j + 1 < data.size(); j += 2) {
        const auto high = NibbleAt(data, j);
        const auto low = NibbleAt(data, j + 1);
        if (!high || !low) return std::nullopt;
        const std::int32_t b = (*high << 4) | *low;
        // The key length comes off before the XOR, the reverse of Encode: 67 - 3 = 64. A byte
        // below the key length goes negative here, and the mask keeps its low 16 bits.
        const std::int32_t unit = static_cast<std::int32_t>(key[k]) ^ (b - keyLength);
        out.push_back(static_cast<char16_t>(static_cast<std::uint32_t>(unit) & 0xFFFFu));
        if (++k == key.size()) k = 0;
    }
    // A trailing symbol that cannot be decoded still fails the whole text.
    if (data.size() % 2 == 1 && !NibbleAt(data, data.size() - 1)) return std::nullopt;
    return out;
}

// Fills from the right and pads with zeros: 5 in length 4 gives "0101", while length 2 is too
// short and gives none. Zero and negative values give all zeros.
std::optional<std::string> XOREncryptionDecryption::DecToBinary(int value, int length) {
    if (length < 0) return std::nullopt;
    std::string digits(static_cast<std::size_t>(length), '0');
    if (value <= 0) return digits;
    auto remaining = static_cast<std::uint32_t>(value);
    for (int i = length - 1; i >= 0 && remaining != 0; --i) {
        digits[static_cast<std::size_t>(i)] = (remaining & 1u) ? '1' : '0';
        remaining >>= 1;
    }
    if (remaining != 0) return std::nullopt;
    return digits;
}

std::optional<int> XOREncryptionDecryption::BinToDec(std::string_view binary) {
    std::int64_t value = 0;
    for (char c : binary) {
        if (c != '0' && c != '1') return std::nullopt;
        value = value * 2 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // Empty text gives 0.
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<char16_t> XOREncryptionDecryption::GetB64FromN(int n) {
    const std::string& alphabet = CipherSettings::Current().Alphabet;
    if (n < 0 || static_cast<std::size_t>(n) >= alphabet.size()) return std::nullopt;
    return static_cast<char16_t>(static_cast<unsigned char>(alphabet[static_cast<std::size_t>(n)]));
}

// A repeated symbol resolves to its first place. The unsigned cast matches the one in Encode, so
// symbols above 127 compare equal.
int XOREncryptionDecryption::GetNFromB64(char16_t symbol) {
    const std::string& alphabet = CipherSettings::Current().Alphabet;
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        if (static_cast<unsigned char>(alphabet[i]) == symbol) return static_cast<int>(i);
    return -1;
}

}  // namespace vd
