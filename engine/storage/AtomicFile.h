#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

// Whole-file reads and writes for the player's files. A write goes to a temporary file beside
// the target, is flushed to disk and then renamed over it, so a crash leaves either the old
// file or the new one, never half of one.
class AtomicFile {
public:
    enum class ReadResult { Ok, Missing, TooLarge, Failed };

    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Refuses a file above maxBytes before reading any of it.
    static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes, std::vector<std::uint8_t>& out);
};

}  // namespace engine
