#pragma once

#include <functional>
#include <map>
#include <string>

namespace vd {

// The retry counts of one kind of ad, per unit name, with their exponential delay.
class AdRetryManager {
public:
    // A uniform value between the two bounds, both included.
    using RandomRange = std::function<float(float lo, float hi)>;

    AdRetryManager(int maxAttempts, float baseDelay, float jitterRange);

    void IncreaseRetryCount(const std::string& adName);
    void ResetRetryCount(const std::string& adName);
    // Below the maximum of attempts (true for a name never counted).
    bool ShouldRetry(const std::string& adName) const;
    // 2 to the power of the count, times the base delay, plus a jitter drawn from 0..range.
    float GetRetryDelay(const std::string& adName, const RandomRange& random) const;
    int GetRetryCount(const std::string& adName) const;

    int maxRetryAttempts;
    float baseDelaySeconds;
    float jitterRangeSeconds;

private:
    std::map<std::string, int> retryCounts;
};

}  // namespace vd
