#pragma once

#include <vector>

#include "engine/platform/network/INetworkReachability.h"

namespace engine {

// The machine's own network state: reachable over the local area when an interface that is up
// and not the loopback carries an IPv4 or IPv6 address (an IPv6 link-local address alone does
// not count). Read from the system's interface list each time, without any command.
class SystemReachability final : public INetworkReachability {
public:
    NetworkReachability Read() const override;

    // One interface as the system lists it.
    struct Interface {
        bool up = false;
        bool loopback = false;
        bool hasAddress = false;  // a routable IPv4 or IPv6 address
    };
    // The rule above, over a list of interfaces.
    static NetworkReachability FromInterfaces(const std::vector<Interface>& interfaces);
};

}  // namespace engine
