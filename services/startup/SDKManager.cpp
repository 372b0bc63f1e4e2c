/*
 * Awake fetches each service singleton and initialises it, skipping one whose Instance() is null,
 * and Start hooks logging onto the ad manager's load events.
 */
#include "services/startup/SDKManager.h"

#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {

void SDKManager::Awake() {
    if (auto* analytics = FirebaseManager::Instance()) {
        engine::Log::Info("[SDKManager] Analytics manager created");
        analytics->Init();
    }
    if (auto* ads = AdManager::Instance()) {
        // Logged before Init so that this line precedes the consent and ad SDK lines, an order the
        // start-up test in DesktopServicesTest checks.
        engine::Log::Info("[SDKManager] Ad manager created");
        ads->Init();
    }
}

void SDKManager::Start() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    ads->OnAdLoaded.Subscribe(this, [](AdUnitConfig::AdType kind) {
        engine::Log::Info("OnAdLoaded:" + std::string(AdUnitConfig::Name(kind)));
    });
    ads->OnAdFailedToLoad.Subscribe(this, [](AdUnitConfig::AdType kind, const engine::AdError& error) {
        engine::Log::Error("OnAdFailedToLoad:" + std::string(AdUnitConfig::Name(kind)) + ", error:" + error.message);
    });
}

}  // namespace vd
