/*
 * Fetches the FirebaseManager instance on waking; Init starts the ad manager when there is one.
 */
#include "services/SDKManager.h"

#include "services/AdManager.h"
#include "services/FirebaseManager.h"

namespace vd {

void SDKManager::Awake() { FirebaseManager::Instance(); }

void SDKManager::Init() {
    if (auto* ads = AdManager::Instance()) ads->Init();
}

}  // namespace vd
