#pragma once

#include <memory>

#include "engine/platform/network/INetworkReachability.h"

namespace engine {

// The device's network facts the game reads. An empty reachability restores the machine's own.
class Network {
public:
    static void SetReachability(std::shared_ptr<INetworkReachability> reachability);
    static NetworkReachability Reachability();
    // One was set (tests install theirs).
    static bool IsInstalled();
    // A carrier-data or local-area connection.
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
    // The phone opens its network settings here; the desktop logs where to go instead and
    // starts nothing.
    static void OpenNetworkSettings();
};

}  // namespace engine
