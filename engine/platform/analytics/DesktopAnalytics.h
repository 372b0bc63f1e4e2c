#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/analytics/IAnalyticsService.h"

namespace engine {

// The desktop's analytics: nothing leaves the machine. Each event is written as one JSON object
// a line ({"time": "...Z", "event": name, "parameters": {...}}) to a file in the data folder,
// which is moved aside to "<name>.1" once it would grow past its cap (replacing the older one);
// with no file (turned off) events go nowhere. The last events are also kept in memory for
// tests. Ready at once unless a test holds the answer.
class DesktopAnalytics final : public IAnalyticsService {
public:
    static constexpr std::size_t kMaxKept = 4096;
    static constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty path writes no file.
    explicit DesktopAnalytics(std::filesystem::path file = {}, std::uintmax_t capBytes = kDefaultCapBytes);

    void CheckDependencies(std::function<void(bool available)> done) override;
    void SetCollectionEnabled(bool enabled) override { mCollection = enabled; }
    void LogEvent(const AnalyticsEvent& event) override;

    // One event as its file line (without the line break), at the given UTC time text.
    static std::string JsonLine(const AnalyticsEvent& event, const std::string& utcTime);

    // The dependency check answers only when told (Answer).
    void SetHoldAnswer(bool hold) { mHold = hold; }
    void SetAvailable(bool available) { mAvailable = available; }
    void Answer();

    bool CollectionEnabled() const { return mCollection; }
    const std::filesystem::path& File() const { return mFile; }
    const std::vector<AnalyticsEvent>& Sent() const { return mSent; }
    // The sent events of that name, in order.
    std::vector<AnalyticsEvent> SentNamed(const std::string& name) const;

private:
    void Write(const std::string& line);

    std::filesystem::path mFile;
    std::uintmax_t mCap;
    std::ofstream mOut;
    std::uintmax_t mSize = 0;
    bool mOpenFailed = false;
    std::vector<AnalyticsEvent> mSent;
    std::function<void(bool)> mPending;
    bool mHold = false;
    bool mAvailable = true;
    bool mCollection = false;
};

}  // namespace engine
