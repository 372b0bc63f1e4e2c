#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vdserver {

// An id of `chars` lowercase hex characters from `random` (which fills a buffer): participant,
// room and account ids.
std::string HexId(const std::function<void(std::uint8_t*, std::size_t)>& random, std::size_t chars = 16);

}  // namespace vdserver
