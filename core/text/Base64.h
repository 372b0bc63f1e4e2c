#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing for text that is not well-formed Base64 (bad symbols, length, padding).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace vd
