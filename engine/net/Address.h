#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// A transport address: a host name or numeric address and a port (0: any free one).
struct Address {
    std::string host;
    std::uint16_t port = 0;

    // "HOST:PORT" (an IPv6 host in brackets); none when the text is not one.
    static std::optional<Address> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Address&) const = default;
    auto operator<=>(const Address&) const = default;
};

}  // namespace engine::net
