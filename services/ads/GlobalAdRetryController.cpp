/*
 * Routes each retry question to the AdRetryManager of the ad's kind, which counts by ad name, and
 * adds one limit across the kinds. Callers ask ShouldRetry and GetRetryDelay, and report through
 * IncreaseRetry and ResetRetry. Kinds without a manager are accepted everywhere and get fixed
 * answers.
 */
#include "services/ads/GlobalAdRetryController.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace vd {

GlobalAdRetryController::GlobalAdRetryController()
    : mRandom([](float lo, float hi) { return engine::Random::Range(lo, hi); }) {
    retryManagers.emplace(AdType::Banner, AdRetryManager(2, 1.0f, 0.5f));
    retryManagers.emplace(AdType::Interstitial, AdRetryManager(3, 2.0f, 1.0f));
    retryManagers.emplace(AdType::Rewarded, AdRetryManager(4, 2.0f, 1.0f));
    retryManagers.emplace(AdType::AppOpen, AdRetryManager(2, 2.0f, 0.5f));
}

const AdRetryManager* GlobalAdRetryController::ManagerOf(AdType kind) const {
    auto it = retryManagers.find(kind);
    return it == retryManagers.end() ? nullptr : &it->second;
}

void GlobalAdRetryController::IncreaseRetry(AdType kind, const std::string& adName) {
    auto it = retryManagers.find(kind);
    // Leaves before the total is raised, so a kind without a manager uses up none of the global
    // limit.
    if (it == retryManagers.end()) return;
    it->second.IncreaseRetryCount(adName);
    ++totalRetryCount;
}

// Clears the count of one name only; totalRetryCount keeps its value.
void GlobalAdRetryController::ResetRetry(AdType kind, const std::string& adName) {
    auto it = retryManagers.find(kind);
    if (it != retryManagers.end()) it->second.ResetRetryCount(adName);
}

int GlobalAdRetryController::GetRetryCount(AdType kind, const std::string& adName) const {
    const AdRetryManager* m = ManagerOf(kind);
    return m ? m->GetRetryCount(adName) : 0;
}

float GlobalAdRetryController::GetRetryDelay(AdType kind, const std::string& adName) const {
    const AdRetryManager* m = ManagerOf(kind);
    return m ? m->GetRetryDelay(adName, mRandom) : 1.0f;
}

bool GlobalAdRetryController::ShouldRetry(AdType kind, const std::string& adName) const {
    // Tested before the kind is looked up, so it also stops kinds without a manager. With the
    // default limit of 10, the tenth counted retry turns the answer to false.
    if (totalRetryCount >= globalRetryLimit) {
        engine::Log::Warning("[GlobalRetry] Total retry limit exceeded. No more retry allowed.");
        return false;
    }
    const AdRetryManager* m = ManagerOf(kind);
    return m ? m->ShouldRetry(adName) : true;
}

}  // namespace vd
