/*
 * Turns random bytes into hex text, two digits per byte, high half first.
 */
#include "server/node/HexId.h"

#include <vector>

namespace vdserver {

std::string HexId(const std::function<void(std::uint8_t*, std::size_t)>& random, std::size_t chars) {
    // Rounds up for odd lengths: 5 characters take 3 bytes, whose 6 digits are cut to 5.
    std::vector<std::uint8_t> raw((chars + 1) / 2);
    random(raw.data(), raw.size());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t b : raw) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    id.resize(chars);
    return id;
}

}  // namespace vdserver
