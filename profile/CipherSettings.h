#pragma once

#include <cstddef>
#include <string>

namespace vd {

// The profile cipher's key and symbol alphabet. The built-in values are what every stored
// profile was written with; another value makes existing profiles unreadable, so change them
// only for a fresh installation (or in tests). The cipher is obfuscation, not security.
struct CipherSettings {
    static constexpr const char* kDefaultPassword = "p58qm31wz7rk";
    // 65 distinct symbols; encoding uses the first 64.
    static constexpr const char* kDefaultAlphabet =
        "pkceEK+8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT/sOBV73wtXJzQr=";
    static constexpr std::size_t kAlphabetSize = 65;

    std::string Password = kDefaultPassword;
    std::string Alphabet = kDefaultAlphabet;

    // The longest key the cipher takes with every value.
    static constexpr std::size_t kMaxPasswordLength = 128;

    // Password: 1 to 128 ASCII characters (a key the cipher can use with every value).
    // Alphabet: exactly 65 distinct printable ASCII symbols.
    bool IsValid() const { return Problem().empty(); }
    // What is wrong with these settings, in a sentence; empty when they are usable.
    std::string Problem() const;

    static const CipherSettings& Current();
    // Refuses (logs, returns false, keeps the current settings) invalid settings. A change
    // drops the preference read caches, which hold values deciphered with the old key.
    static bool SetCurrent(const CipherSettings& settings);
    static void RestoreDefaults();
};

}  // namespace vd
