/*
 * Runs UTF-8 text through the cipher as UTF-16: text and key are converted, the text is enciphered
 * or deciphered and then converted back, and a failure at any step gives nullopt.
 */
#include "profile/Cryp.h"

#include "core/text/Utf16.h"
#include "profile/XOREncryptionDecryption.h"

namespace vd {

std::optional<std::string> Cryp::Encrypt(std::string_view data, std::string_view password) {
    auto units = Utf8ToUtf16(data);
    auto key = Utf8ToUtf16(password);
    if (!units || !key) return std::nullopt;
    auto encoded = XOREncryptionDecryption::Encode(*units, *key);
    if (!encoded) return std::nullopt;
    return Utf16ToUtf8(*encoded);
}

std::optional<std::string> Cryp::Decrypt(std::string_view data, std::string_view password,
                                         std::string_view defaut) {
    auto units = Utf8ToUtf16(data);
    auto key = Utf8ToUtf16(password);
    if (!units || !key) return std::nullopt;
    auto decoded = XOREncryptionDecryption::Decode(*units, *key);
    if (!decoded) return std::nullopt;
    auto text = Utf16ToUtf8(*decoded);
    if (!text) return std::nullopt;
    // Reached only after the failure checks, so the default replaces empty text and never hides a
    // malformed value.
    if (text->empty()) return std::string(defaut);
    return text;
}

}  // namespace vd
