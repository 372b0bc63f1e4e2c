#pragma once

namespace engine {

// How the device reaches the network.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

// The device's network-reachability query.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability Read() const = 0;
};

}  // namespace engine
