/*
 * Turns address text into a host and port and back, keeping an IPv6 host in brackets so that its
 * colons stay apart from the port's.
 */
#include "engine/net/Address.h"

#include <charconv>

namespace engine::net {

std::optional<Address> Address::Parse(std::string_view text) {
    std::string_view host;
    std::string_view port;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') return std::nullopt;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        // Two colons without brackets are refused, as the port could not be told apart: "::1:80"
        // gives none, "[::1]:80" gives host ::1 and port 80.
        if (colon == std::string_view::npos || text.find(':') != colon) return std::nullopt;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (host.empty() || port.empty()) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole port must be digits: "80x" stops before its end, and 65536 would not fit the
    // 16-bit field.
    if (error != std::errc{} || end != port.data() + port.size() || value > 65535) return std::nullopt;
    return Address{std::string(host), static_cast<std::uint16_t>(value)};
}

std::string Address::ToString() const {
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace engine::net
