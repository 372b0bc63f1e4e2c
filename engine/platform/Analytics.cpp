/*
 * Keeps logged events in memory and answers a dependency check at once, or on a call to Answer
 * while held.
 */
#include "engine/platform/Analytics.h"

#include <mutex>

namespace engine {
namespace {
std::mutex sServiceMutex;
std::shared_ptr<IAnalyticsService> sService;
}  // namespace

void DesktopAnalytics::CheckDependencies(std::function<void(bool available)> done) {
    // A second check made before the answer replaces the first callback.
    mPending = std::move(done);
    if (!mHold) Answer();
}

void DesktopAnalytics::Answer() {
    if (!mPending) return;
    // Emptied before the call, so a callback that starts another held check does not lose it.
    auto done = std::move(mPending);
    mPending = nullptr;
    done(mAvailable);
}

void DesktopAnalytics::LogEvent(const AnalyticsEvent& event) {
    // At the limit the oldest event makes room for the new one.
    if (mSent.size() >= kMaxKept) mSent.erase(mSent.begin());
    mSent.push_back(event);
}

std::vector<AnalyticsEvent> DesktopAnalytics::SentNamed(const std::string& name) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : mSent)
        if (e.name == name) out.push_back(e);
    return out;
}

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) {
    std::lock_guard lock(sServiceMutex);
    sService = std::move(service);
}

IAnalyticsService& Analytics::Service() {
    std::lock_guard lock(sServiceMutex);
    if (!sService) sService = std::make_shared<DesktopAnalytics>();
    return *sService;
}

}  // namespace engine
