#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vd {

// The cloud-save dialog's summary of a saved game: [cash, gold, owned cars, saved date], or
// none when the bytes do not parse as a save.
std::optional<std::vector<std::string>> SummarizeSavedGame(std::span<const std::uint8_t> bytes);

}  // namespace vd
