#include "services/startup/SDKManager.h"

#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {

void SDKManager::Awake() { FirebaseManager::Instance(); }

void SDKManager::Init() {
    if (auto* ads = AdManager::Instance()) ads->Init();
}

}  // namespace vd
