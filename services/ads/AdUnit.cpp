/*
 * Drives one SDK ad object through loading, showing and hiding, and passes the SDK's answers on to
 * the manager. LoadAd picks one of three paths by kind: a view goes into mAd as soon as it is
 * requested, while a full-screen ad or an overlay waits in mLoading until its content arrives and
 * then moves to mAd. ShowAd and IsLoaded look only at mAd, so a pending load does not count as
 * loaded. The callbacks hold the unit through a weak handle instead of a bare pointer.
 */
#include "services/ads/AdUnit.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/startup/GameConfig.h"

namespace vd {
namespace {

using Weak = std::weak_ptr<AdUnit*>;

// Runs `act` on the unit while it lives.
template <typename F>
auto OnUnit(Weak weak, F act) {
    // Two checks are needed: the lock fails once mSelf is gone, and the inner pointer is null
    // while the destructor is still running.
    return [weak = std::move(weak), act = std::move(act)](auto&&... args) {
        if (auto self = weak.lock(); self && *self) act(**self, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

AdUnit::AdUnit(AdUnitConfig cfg, AdManager* manager)
    : config(std::move(cfg)), adManager(manager), MAX_RETRY(GameConfig::MaxRetryLoadAd),
      mSelf(std::make_shared<AdUnit*>(this)) {}

// The pointer is cleared before the ads are released, so a callback fired by their destruction
// finds no unit to act on.
AdUnit::~AdUnit() {
    *mSelf = nullptr;
    mAd.reset();
    mLoading.reset();
}

bool AdUnit::IsFullScreen() const {
    switch (config.adType) {
        case AdType::Interstitial:
        case AdType::InterstitialOpen:
        case AdType::Rewarded:
        case AdType::AppOpen:
        case AdType::RewardedInter: return true;
        default: return false;
    }
}

// For a view or an overlay the object's existence is enough; a full-screen ad must also still
// report that it can be shown.
bool AdUnit::IsLoaded() const {
    if (IsView()) return mAd != nullptr;
    if (config.adType == AdType::NativeOverlay) return mAd != nullptr;
    if (IsFullScreen()) return mAd && mAd->CanShow();
    return false;
}

void AdUnit::LoadAd() {
    // The manager gets no failure answer for an empty ID; the unit just returns.
    if (config.adUnitId.empty()) {
        engine::Log::Error("No valid ad unit ID provided for " + config.adName);
        return;
    }
    if (IsLoaded()) {
        // A view that already exists is shown again instead of being requested a second time.
        if (IsView()) ShowAd();
        engine::Log::Info(config.adName + " loaded............");
        return;
    }
    const auto format = AdUnitConfig::FormatOf(config.adType);
    if (!format) return;  // Native: never loaded
    engine::Log::Info("Loading ad " + config.adName + " with ID: " + config.adUnitId);
    if (IsView()) LoadView(*format);
    else if (config.adType == AdType::NativeOverlay) LoadNativeOverlay();
    else LoadFullScreen(*format);
}

void AdUnit::LoadView(engine::AdFormat format) {
    engine::Log::Info(">>>>>>>>>>>>>>>>>LoadBannerOrMREC<<<<<<<<<<<<<<");
    mAd.reset();
    const AdType kind = config.adType;
    engine::AdEvents events;
    events.loaded = OnUnit(mSelf, [kind](AdUnit& u) {
        if (auto* m = u.adManager.get()) m->TriggerAdLoaded(kind);
    });
    events.failedToLoad = OnUnit(mSelf, [kind](AdUnit& u, const engine::AdError& error) {
        // The view goes with its failed load, so the unit is no longer loaded.
        u.mAd.reset();
        if (auto* m = u.adManager.get()) m->TriggerAdFailedToLoad(kind, error);
    });
    // A view raises the shown event directly and bypasses TriggerAdShown, which the full-screen
    // and overlay answers go through.
    events.opened = OnUnit(mSelf, [kind](AdUnit& u) {
        if (auto* m = u.adManager.get()) m->OnAdShown.Invoke(kind);
    });
    events.closed = OnUnit(mSelf, [kind](AdUnit& u) {
        if (auto* m = u.adManager.get()) m->TriggerAdClosed(kind);
    });
    events.paid = OnUnit(mSelf, [](AdUnit& u, std::int64_t micros) { u.ReportRevenue(micros); });
    events.clicked = OnUnit(mSelf, [kind](AdUnit& u) {
        if (auto* m = u.adManager.get()) m->OnAdClicked.Invoke(kind);
    });
    mAd = engine::Ads::Provider().Load({format, config.adUnitId, config.position}, std::move(events));
}

engine::AdEvents AdUnit::LoadAnswers() {
    const AdType kind = config.adType;
    engine::AdEvents events;
    events.failedToLoad = OnUnit(mSelf, [kind](AdUnit& u, const engine::AdError& error) {
        // Dropped before the manager hears of the failure, so a new load started from there is not
        // wiped out afterwards.
        u.mLoading.reset();
        if (auto* m = u.adManager.get()) m->TriggerAdFailedToLoad(kind, error);
    });
    events.loaded = OnUnit(mSelf, [kind](AdUnit& u) {
        if (kind == AdType::NativeOverlay)
            engine::Log::Info("Native Overlay ad " + u.config.adName + " loaded with ID: " + u.config.adUnitId);
        // The new ad replaces the one shown before it.
        u.mAd = std::move(u.mLoading);
        // Told only after the move to mAd, so a ShowAd call made in response finds the new ad.
        if (auto* m = u.adManager.get()) m->TriggerAdLoaded(kind);
    });
    events.opened = OnUnit(mSelf, [kind](AdUnit& u) {
        if (auto* m = u.adManager.get()) m->TriggerAdShown(kind);
        // An app-open ad sends its analytics event on opening; the other full-screen kinds send
        // theirs on closing.
        if (kind == AdType::AppOpen) u.SendShowEvent();
    });
    events.clicked = OnUnit(mSelf, [kind](AdUnit& u) {
        if (auto* m = u.adManager.get()) m->OnAdClicked.Invoke(kind);
    });
    return events;
}

void AdUnit::LoadFullScreen(engine::AdFormat format) {
    const AdType kind = config.adType;
    engine::AdEvents events = LoadAnswers();
    events.failedToShow = OnUnit(mSelf, [kind](AdUnit& u, const engine::AdError& error) {
        if (auto* m = u.adManager.get()) m->TriggerAdFailedToShow(kind, error);
    });
    events.closed = OnUnit(mSelf, [kind](AdUnit& u) {
        // The name is copied first because it must outlast the manager's handling of the close,
        // whatever that does to the unit.
        const std::string name = u.config.adName;
        if (auto* m = u.adManager.get()) m->TriggerAdClosed(kind);
        if (kind == AdType::AppOpen) return;
        if (auto* analytics = FirebaseManager::Instance()) analytics->ShowAd(kind, name);
    });
    events.paid = OnUnit(mSelf, [](AdUnit& u, std::int64_t micros) { u.ReportRevenue(micros); });
    if (kind == AdType::Rewarded || kind == AdType::RewardedInter)
        events.rewarded = OnUnit(mSelf, [](AdUnit& u) { u.HandleUserEarnedReward(); });
    // The request goes to mLoading, so an earlier ad in mAd stays until the new content arrives. A
    // second call during a load replaces the pending object.
    mLoading = engine::Ads::Provider().Load({format, config.adUnitId, config.position}, std::move(events));
}

void AdUnit::LoadNativeOverlay() {
    // No paid value for an overlay; its close only logs (hiding it counts as its close).
    engine::AdEvents events = LoadAnswers();
    events.closed = OnUnit(mSelf, [](AdUnit& u) {
        engine::Log::Info("Native Overlay ad " + u.config.adName + " closed");
    });
    // The overlay is requested at the bottom left whatever position the configuration holds.
    mLoading = engine::Ads::Provider().Load({engine::AdFormat::NativeOverlay, config.adUnitId, engine::AdPosition::BottomLeft},
                                            std::move(events));
}

void AdUnit::ShowAd() {
    if (!IsLoaded()) return;
    if (IsView()) {
        engine::Log::Info("Show " + config.adName + " with ID: " + config.adUnitId);
        mAd->Show();
        // A view's shown event is raised here at once; for the other kinds the manager hears of
        // the show from the opened answer.
        if (auto* m = adManager.get()) m->OnAdShown.Invoke(config.adType);
        return;
    }
    if (config.adType == AdType::NativeOverlay) engine::Log::Info("Showing Native Overlay ad");
    mAd->Show();
}

void AdUnit::HideBanner() {
    if (config.adType != AdType::Banner || !mAd) return;
    // Releasing the view makes IsLoaded false, so the next LoadAd requests a new one.
    mAd.reset();
    engine::Log::Info("Banner " + config.adName + " hidden");
}

void AdUnit::HideMREC() {
    if (config.adType != AdType::MREC || !mAd) return;
    mAd.reset();
    engine::Log::Info("MREC " + config.adName + " hidden");
}

void AdUnit::HideNativeOverlayAd() {
    if (config.adType != AdType::NativeOverlay || !mAd) return;
    mAd->Hide();
    mAd.reset();
    if (auto* m = adManager.get()) {
        // The overlay's closed answer only logs, so the manager learns of the close here. mAd is
        // already empty by then, and the show time is updated after the close has been handled.
        m->TriggerAdClosed(config.adType);
        m->UpdateTimeShow();
    }
    engine::Log::Info("Native Overlay ad " + config.adName + " hidden");
}

void AdUnit::HandleUserEarnedReward() {
    if (auto* m = adManager.get()) m->TriggerUserEarnedReward();
}

void AdUnit::HandleAdFailed(const engine::AdError& error) {
    if (auto* m = adManager.get()) m->TriggerAdFailedToLoad(config.adType, error);
}

engine::Routine AdUnit::DelayedLoadAd(float delay) {
    // The handle is taken before the wait because the unit may be destroyed during it; afterwards
    // only this local is used to reach the unit.
    Weak weak = mSelf;
    co_await engine::WaitForSeconds{delay};
    if (auto self = weak.lock(); self && *self) (*self)->LoadAd();
}

void AdUnit::SendShowEvent() {
    if (auto* analytics = FirebaseManager::Instance()) analytics->ShowAd(config.adType, config.adName);
}

void AdUnit::ReportRevenue(std::int64_t valueMicros) {
    // With no ad in mAd the source fields stay at their defaults, and the revenue is still
    // reported.
    const engine::AdResponseInfo info = mAd ? mAd->ResponseInfo() : engine::AdResponseInfo{};
    engine::AdRevenueRecord record;
    record.monetizationNetwork = info.adSourceName;
    record.mediationNetwork = engine::Ads::Provider().MediationNetwork();
    record.currency = "USD";
    // The SDK's value is in millionths of a currency unit: 2500000 becomes 2.5. The cast comes
    // before the division, so fractions are kept.
    record.revenue = static_cast<double>(valueMicros) / 1000000.0;
    record.parameters = {{"ad_unit_name", info.adSourceId}, {"ad_format", info.adSourceInstanceName}};
    engine::Ads::Attribution().TrackAdRevenue(record);
}

}  // namespace vd
