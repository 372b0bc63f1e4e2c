/*
 * Simulates an ad SDK on a clock that the caller advances. Load and Show note when an answer falls
 * due; Pump moves the time forward, collects what is due and hands it to the callbacks. Only the
 * opened callback skips Pump and runs straight from Show. Each unit's state sits in one map entry,
 * and a mutex-guarded pointer holds the provider in use.
 */
#include "engine/platform/Ads.h"

#include <mutex>

namespace engine {
namespace {
std::mutex sProviderMutex;
std::shared_ptr<IAdProvider> sProvider;
}  // namespace

// Nothing is called here: the next Pump runs done, or, with a hold, the first Pump after
// FinishInitialize.
void DesktopAds::Initialize(std::function<void()> done) {
    mInitDone = std::move(done);
    mInitDue = !mHoldInitialize;
}

void DesktopAds::FinishInitialize() { mInitDue = true; }

double DesktopAds::Delay(const std::string& unit) const {
    auto it = mLoadDelay.find(unit);
    return it == mLoadDelay.end() ? 0.0 : it->second;
}

void DesktopAds::Load(const std::string& unit, AdFormat format) {
    Unit& u = mUnits[unit];
    u.format = format;
    ++u.loadRequests;
    // The request is counted before this test, so loading a unit twice in a row gives a count of 2
    // but one answer.
    if (u.loaded || u.loadPending) return;
    const double delay = Delay(unit);
    if (delay < 0) return;  // never answers
    u.loadPending = true;
    // mNow is the time of the last Pump: a delay of 2 asked after Pump(10) falls due at 12. A
    // delay of 0 still waits for the next Pump.
    u.loadDue = mNow + delay;
}

bool DesktopAds::IsLoaded(const std::string& unit) const {
    auto it = mUnits.find(unit);
    return it != mUnits.end() && it->second.loaded;
}

bool DesktopAds::Show(const std::string& unit) {
    auto it = mUnits.find(unit);
    if (it == mUnits.end() || !it->second.loaded || it->second.showing) return false;
    Unit& u = it->second;
    u.showing = true;
    mShown.push_back(unit);
    if (u.format == AdFormat::Banner || u.format == AdFormat::MediumRectangle) return true;
    // A full-screen ad is used up by its show.
    u.loaded = false;
    u.closePending = true;
    u.closeDue = mNow + mShowSeconds;
    // The reward is settled at the show, so a later SetRewardEarned does not change an ad already
    // open.
    u.reward = mRewardEarned &&
               (u.format == AdFormat::Rewarded || u.format == AdFormat::RewardedInterstitial);
    if (mCallbacks.opened) mCallbacks.opened(unit);
    return true;
}

void DesktopAds::Hide(const std::string& unit) {
    auto it = mUnits.find(unit);
    if (it == mUnits.end()) return;
    Unit& u = it->second;
    if (u.format != AdFormat::Banner && u.format != AdFormat::MediumRectangle) return;
    u.showing = false;
    u.loaded = false;
    // Drops a load still under way, so a banner hidden before its answer does not appear in a
    // later Pump.
    u.loadPending = false;
}

void DesktopAds::Pump(double now) {
    mNow = now;
    if (mInitDue && mInitDone) {
        // Flag and callback are cleared before the call, so done may call Initialize again and its
        // new callback survives for the next Pump.
        mInitDue = false;
        auto done = std::move(mInitDone);
        mInitDone = nullptr;
        done();
    }
    // Answers are collected first: a callback may load or show again.
    std::vector<std::string> loaded, failed, closed;
    for (auto& [name, u] : mUnits) {
        if (u.loadPending && u.loadDue <= now) {
            u.loadPending = false;
            auto err = mLoadError.find(name);
            if (err != mLoadError.end() && !err->second.empty()) {
                failed.push_back(name);
            } else {
                u.loaded = true;
                // A banner's view shows itself once its content arrives.
                if (u.format == AdFormat::Banner || u.format == AdFormat::MediumRectangle) u.showing = true;
                loaded.push_back(name);
            }
        }
        if (u.closePending && u.closeDue <= now) {
            u.closePending = false;
            u.showing = false;
            closed.push_back(name);
        }
    }
    for (const auto& name : loaded)
        if (mCallbacks.loaded) mCallbacks.loaded(name);
    for (const auto& name : failed)
        if (mCallbacks.failed) mCallbacks.failed(name, mLoadError[name]);
    for (const auto& name : closed) {
        // The reference stays valid while callbacks add units, since std::map does not move its
        // entries.
        Unit& u = mUnits[name];
        // The reward comes before the close, so a listener already knows the outcome when the ad
        // closes.
        if (u.reward && mCallbacks.rewarded) mCallbacks.rewarded(name);
        u.reward = false;
        if (mCallbacks.closed) mCallbacks.closed(name);
    }
}

bool DesktopAds::IsShowing(const std::string& unit) const {
    auto it = mUnits.find(unit);
    return it != mUnits.end() && it->second.showing;
}

int DesktopAds::LoadRequests(const std::string& unit) const {
    auto it = mUnits.find(unit);
    return it == mUnits.end() ? 0 : it->second.loadRequests;
}

void Ads::SetProvider(std::shared_ptr<IAdProvider> provider) {
    std::lock_guard lock(sProviderMutex);
    sProvider = std::move(provider);
}

IAdProvider& Ads::Provider() {
    std::lock_guard lock(sProviderMutex);
    if (!sProvider) sProvider = std::make_shared<DesktopAds>();
    return *sProvider;
}

}  // namespace engine
