#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The cipher's face for the game's UTF-8 text: converts to UTF-16 units and back around it.
class Cryp {
public:
    // nullopt when the text is not valid UTF-8 or holds a unit the cipher cannot encode.
    static std::optional<std::string> Encrypt(std::string_view data, std::string_view password);
    // The deciphered text, or `defaut` when it is empty; nullopt when the stored text is
    // malformed or deciphers to units that are not text.
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view password,
                                              std::string_view defaut);
};

}  // namespace vd
