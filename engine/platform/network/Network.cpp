#include "engine/platform/network/Network.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceSlot.h"
#include "engine/platform/network/SystemReachability.h"

namespace engine {
namespace {
ServiceSlot<INetworkReachability, SystemReachability> sReachability;
}  // namespace

void Network::SetReachability(std::shared_ptr<INetworkReachability> reachability) {
    sReachability.Set(std::move(reachability));
}

bool Network::IsInstalled() { return sReachability.Installed() != nullptr; }

NetworkReachability Network::Reachability() {
    // The machine's own state is read afresh each time; nothing is kept when none is installed.
    if (auto installed = sReachability.Installed()) return installed->Read();
    return SystemReachability().Read();
}

void Network::OpenNetworkSettings() {
    Log::Info("Network settings: connect this machine through the desktop's own network settings");
}

}  // namespace engine
