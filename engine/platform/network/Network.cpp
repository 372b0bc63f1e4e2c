#include "engine/platform/network/Network.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/network/SystemReachability.h"

namespace engine {
namespace {
std::mutex sMutex;
std::shared_ptr<INetworkReachability> sReachability;
}  // namespace

void Network::SetReachability(std::shared_ptr<INetworkReachability> reachability) {
    std::lock_guard lock(sMutex);
    sReachability = std::move(reachability);
}

bool Network::IsInstalled() {
    std::lock_guard lock(sMutex);
    return sReachability != nullptr;
}

NetworkReachability Network::Reachability() {
    std::shared_ptr<INetworkReachability> r;
    {
        std::lock_guard lock(sMutex);
        r = sReachability ? sReachability : std::make_shared<SystemReachability>();
    }
    return r->Read();
}

void Network::OpenNetworkSettings() {
    Log::Info("Network settings: connect this machine through the desktop's own network settings");
}

}  // namespace engine
