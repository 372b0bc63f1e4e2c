#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The profile's value cipher: each UTF-16 unit is XORed with the key, offset by the key length
// into one byte, and the bytes' nibbles are spelled with a position-shifted 64-symbol alphabet
// (two symbols per unit). The alphabet comes from CipherSettings. Failures (a unit the byte
// cannot hold, an undecodable symbol, an empty key) give nullopt.
class XOREncryptionDecryption {
public:
    static std::optional<std::u16string> Encode(std::u16string_view data, std::u16string_view key);
    static std::optional<std::u16string> Decode(std::u16string_view data, std::u16string_view key);

    // `value` in base 2, most significant digit first, left-padded to `length`; a value of 0 or
    // below gives `length` zeros; nullopt when it needs more than `length` digits.
    static std::optional<std::string> DecToBinary(int value, int length);
    // The number a text of "0" and "1" spells; nullopt for any other character or overflow.
    static std::optional<int> BinToDec(std::string_view binary);
    // The alphabet's symbol at n (0..64); nullopt outside.
    static std::optional<char16_t> GetB64FromN(int n);
    // Index of the symbol in the alphabet, -1 when absent.
    static int GetNFromB64(char16_t symbol);
};

}  // namespace vd
