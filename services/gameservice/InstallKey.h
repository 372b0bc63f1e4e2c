#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vd {

// This install's identity for the duel server: an Ed25519 key pair whose seed lives in a file
// of the data folder, readable by the player alone. The server binds an account to the key on
// its first use, so the file is the account: it is never overwritten.
class InstallKey {
public:
    static constexpr const char* kFileName = "duel_key";
    static constexpr std::size_t kSeedBytes = 32;

    // The key of the file, made (mode 0600) when there is none; none with the reason in
    // `error` when the file cannot be read or made, or is not a key.
    static std::optional<InstallKey> LoadOrCreate(const std::filesystem::path& file, std::string* error = nullptr);

    const std::array<std::uint8_t, 32>& PublicKey() const { return mPublic; }
    std::array<std::uint8_t, 64> Sign(std::span<const std::uint8_t> message) const;

private:
    std::array<std::uint8_t, 32> mPublic{};
    std::array<std::uint8_t, 64> mSecret{};
};

}  // namespace vd
