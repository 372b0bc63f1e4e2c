#pragma once

#include <map>
#include <string>

#include "services/ads/AdRetryManager.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// The ad manager's retry book-keeping: a retry manager for banners, interstitials, rewarded and
// app-open ads, a total over every counted retry, and the random source of the jitter (the
// engine's, unless a test pins it).
class GlobalAdRetryController {
public:
    using AdType = AdUnitConfig::AdType;

    GlobalAdRetryController();

    void IncreaseRetry(AdType kind, const std::string& adName);
    void ResetRetry(AdType kind, const std::string& adName);
    // 0 for a kind without a retry manager or a name never counted.
    int GetRetryCount(AdType kind, const std::string& adName) const;
    // Seconds; 1 for a kind without a retry manager.
    float GetRetryDelay(AdType kind, const std::string& adName) const;
    bool ShouldRetry(AdType kind, const std::string& adName) const;

    void SetRandomSource(AdRetryManager::RandomRange random) { mRandom = std::move(random); }
    const AdRetryManager* ManagerOf(AdType kind) const;

    int globalRetryLimit = 10;
    int totalRetryCount = 0;

private:
    std::map<AdType, AdRetryManager> retryManagers;
    AdRetryManager::RandomRange mRandom;
};

}  // namespace vd
