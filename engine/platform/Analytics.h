#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One analytics event: its name and its text parameters, in order.
struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    std::string name;
    Parameters parameters;
    bool hasParameters = false;
};

// The cloud analytics service as the game uses it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Checks the service's dependencies; `done` gets whether they are available, on the main
    // thread.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    // The device has a carrier-data or local-area connection.
    virtual bool IsOnline() const = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

// The desktop stand-in: keeps what it was sent (the last kMaxKept events) instead of sending it.
// Ready and online unless a test says otherwise.
class DesktopAnalytics final : public IAnalyticsService {
public:
    static constexpr std::size_t kMaxKept = 4096;

    void CheckDependencies(std::function<void(bool available)> done) override;
    bool IsOnline() const override { return mOnline; }
    void LogEvent(const AnalyticsEvent& event) override;

    void SetOnline(bool online) { mOnline = online; }
    // The dependency check answers only when told (Answer).
    void SetHoldAnswer(bool hold) { mHold = hold; }
    void SetAvailable(bool available) { mAvailable = available; }
    void Answer();

    const std::vector<AnalyticsEvent>& Sent() const { return mSent; }
    // The sent events of that name, in order.
    std::vector<AnalyticsEvent> SentNamed(const std::string& name) const;

private:
    std::vector<AnalyticsEvent> mSent;
    std::function<void(bool)> mPending;
    bool mOnline = true;
    bool mHold = false;
    bool mAvailable = true;
};

// The analytics service the game talks to. An empty one restores the desktop stand-in.
class Analytics {
public:
    static void SetService(std::shared_ptr<IAnalyticsService> service);
    static IAnalyticsService& Service();
};

}  // namespace engine
