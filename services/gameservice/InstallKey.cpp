/*
 * Reads a 32-byte seed from a file, or makes and stores one, and expands it into the Ed25519 pair
 * that signs messages. Only the seed is on disk, so the pair is derived again at each load and the
 * same file gives the same public key.
 */
#include "services/gameservice/InstallKey.h"

#include <sodium.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace vd {

std::optional<InstallKey> InstallKey::LoadOrCreate(const std::filesystem::path& file, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<InstallKey> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Must precede the other libsodium calls; a repeated call returns 1, so only a negative result
    // is a failure.
    if (sodium_init() < 0) return fail("libsodium cannot start");
    std::array<std::uint8_t, kSeedBytes> seed{};
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) return fail("cannot read " + file.string());
        // The length is the one test of the content: 31 or 33 bytes are refused, while 32 bytes of
        // any value are taken as a seed.
        if (bytes.size() != kSeedBytes) return fail(file.string() + " is not a key (it is left as it is)");
        std::copy(bytes.begin(), bytes.end(), seed.begin());
    } else {
        randombytes_buf(seed.data(), seed.size());
        // Owner-only before the seed goes in, then renamed into place whole.
        const std::filesystem::path partial = file.string() + ".partial";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            if (!out) return fail("cannot write " + partial.string());
            std::filesystem::permissions(partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::replace, ec);
            if (ec) return fail("cannot restrict " + partial.string() + ": " + ec.message());
            out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
            // The flush brings out a buffered write error here, before the rename could put a
            // short file in place.
            if (!out.flush()) return fail("cannot write " + partial.string());
        }
        // The block above has closed the stream, so a finished file is moved.
        std::filesystem::rename(partial, file, ec);
        if (ec) return fail("cannot write " + file.string() + ": " + ec.message());
    }
    InstallKey key;
    crypto_sign_seed_keypair(key.mPublic.data(), key.mSecret.data(), seed.data());
    sodium_memzero(seed.data(), seed.size());
    return key;
}

std::array<std::uint8_t, 64> InstallKey::Sign(std::span<const std::uint8_t> message) const {
    std::array<std::uint8_t, 64> signature{};
    // The length pointer may be null because a detached Ed25519 signature has a fixed size of 64
    // bytes.
    crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), mSecret.data());
    return signature;
}

}  // namespace vd
