/*
 * Counts retries by unit name and turns a count into a yes-or-no answer and a back-off delay.
 */
#include "services/ads/AdRetryManager.h"

#include <cmath>

namespace vd {

AdRetryManager::AdRetryManager(int maxAttempts, float baseDelay, float jitterRange)
    : maxRetryAttempts(maxAttempts), baseDelaySeconds(baseDelay), jitterRangeSeconds(jitterRange) {}

void AdRetryManager::IncreaseRetryCount(const std::string& adName) { ++retryCounts[adName]; }

void AdRetryManager::ResetRetryCount(const std::string& adName) { retryCounts[adName] = 0; }

bool AdRetryManager::ShouldRetry(const std::string& adName) const { return GetRetryCount(adName) < maxRetryAttempts; }

float AdRetryManager::GetRetryDelay(const std::string& adName, const RandomRange& random) const {
    const float jitter = random ? random(0.0f, jitterRangeSeconds) : 0.0f;
    // With a base of 2 and a count of 3 this gives 8 * 2 = 16 seconds plus the jitter; a count of
    // 0 gives the base itself. Without a random source the jitter is zero.
    return std::pow(2.0f, static_cast<float>(GetRetryCount(adName))) * baseDelaySeconds + jitter;
}

int AdRetryManager::GetRetryCount(const std::string& adName) const {
    auto it = retryCounts.find(adName);
    return it == retryCounts.end() ? 0 : it->second;
}

}  // namespace vd
