#pragma once

#include <string>
#include <string_view>

namespace engine {

// True only for a well-formed absolute http:// or https:// address with a host and no white
// space or control characters. Every address that reaches the network or the desktop launcher
// passes here first.
bool IsWebUrl(std::string_view url);

// Percent-encodes every byte outside the unreserved set (RFC 3986), for texts put into a query.
std::string PercentEncode(std::string_view text);

}  // namespace engine
