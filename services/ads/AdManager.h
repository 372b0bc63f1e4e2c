#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/SDKSingleton.h"
#include "engine/core/Event.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/analytics/IAnalyticsService.h"
#include "engine/time/Routine.h"
#include "services/ads/AdConfigList.h"
#include "services/ads/AdUnit.h"
#include "services/ads/AdUnitConfig.h"
#include "services/ads/GlobalAdRetryController.h"

namespace vd {

class GoogleAdmobMediation;

// The one facade through which the game asks for ads. It keeps one unit per entry of the
// ad-unit list, loads each kind through its units in priority order (a unit gets 10 s of game
// time to answer), decides whether a show is allowed (review switch, interstitial cooldown,
// pending reward), turns the SDK's answers into its events, analytics events and reloads,
// retries failed loads with back-off and penalties, and reloads what is missing once the
// network comes back. Created by the service start-up on the loading screen; lives for the
// whole process.
class AdManager : public SDKSingleton<AdManager> {
public:
    using AdType = AdUnitConfig::AdType;
    enum class LoadState { NotStarted = 0, InProgress = 1, Completed = 2 };
    // Scaled seconds a unit's load may take before the loader goes on without it.
    static constexpr float kLoadTimeout = 10.0f;
    // Checks of the network monitor, and the wait before a comeback counts, in scaled seconds.
    static constexpr float kMonitorInterval = 5.0f;
    static constexpr float kStabilizeWait = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // Starts the mediation: consent, then the SDK (once per process); its completion loads the
    // first ads. Remote configuration calls it again.
    void Init() override;

    void ShowAd(AdType adType, const std::string& position);
    // Keeps `onRewarded` as the one pending reward (replacing any) and shows a rewarded ad, or a
    // rewarded interstitial or interstitial in its place, whose close then pays. `onNotRewarded`,
    // when given, hears instead that no reward came: nothing could be shown, the ad closed
    // before its reward, or a later request took the slot. While a full-screen ad is on the
    // screen nothing starts, and `onNotRewarded` hears so at once. With an `owner`, the reward
    // is forgotten once that object is destroyed, so it never reaches a scene that is gone.
    void ShowReward(std::function<void()> onRewarded, const std::string& position,
                    std::function<void()> onNotRewarded = {}, const engine::Object* owner = nullptr);
    // A loaded unit of the kind whose shows reach the screen; for Rewarded a rewarded
    // interstitial or an interstitial count too.
    bool IsAdReady(AdType adType) const;
    void HideBanner();
    void HideMREC();
    void HideNativeOverlay();

    void LoadAdManual();
    void LoadAdSequentially(AdType adType);
    void InitializeAds();
    bool IsDurationInterstitialPass() const;
    bool IsDurationPanelBreak() const;
    void UpdateTimeShow();
    void OnAdServiceInitDone();
    bool IsServiceAdInitialized() const { return isAdServiceInitialized; }
    void ShowInterBreak() { ShowAd(AdType::Interstitial, ""); }
    bool IsDurationCollapsePass() const;
    void ReloadNativeAd() {}
    void OnAppStateChanged(engine::ApplicationState) {}

    bool HasPendingReward() const;
    LoadState GetLoadState(AdType adType) const { return adLoadStates[Index(adType)]; }
    // Whether a show of the kind reaches the player's screen (the desktop turns kinds off).
    bool Shows(AdType adType) const;
    // A full-screen ad is on the screen (or opening).
    bool IsFullScreenShowing() const { return mFullScreenShowing.has_value(); }

    // The units' answers, by kind.
    void TriggerAdLoaded(AdType adType);
    void TriggerAdFailedToLoad(AdType adType, const engine::AdError& error);
    void TriggerAdClosed(AdType adType);
    void TriggerUserEarnedReward();
    void TriggerAdShown(AdType adType);
    void TriggerAdClicked(AdType adType) { OnAdClicked.Invoke(adType); }
    void TriggerAdRevenuePaid(AdType adType, double value) { OnAdRevenuePaid.Invoke(adType, value); }
    void TriggerAdFailedToShow(AdType adType, const engine::AdError& error);

    // After failures and network comebacks.
    engine::Routine RetryLoadAdWithDelay(AdType adType, float delay);
    engine::Routine MonitorInternetAndStabilize();
    void OnNetworkRestored();
    void ResetAllPenalties();
    void ReloadFailedAds();

    AdUnit* FindUnit(const std::string& adName) const;
    // The units of a kind in the map's order.
    std::vector<AdUnit*> UnitsOf(AdType adType) const;
    std::size_t UnitCount() const { return adUnits.size(); }
    GlobalAdRetryController& RetryController() { return globalAdRetryController; }
    const std::string& CurrentPosition() const { return currentPosition; }

    engine::Event<AdType> OnAdLoaded;
    engine::Event<AdType, engine::AdError> OnAdFailedToLoad;
    engine::Event<AdType> OnAdShown;
    engine::Event<AdType> OnAdClosed;
    engine::Event<AdType> OnAdClicked;
    engine::Event<AdType, double> OnAdRevenuePaid;
    engine::Event<> OnFinishLoadInterOpen;

private:
    static std::size_t Index(AdType adType) { return static_cast<std::size_t>(adType); }
    static double Now();
    // True when an ad went on the screen, directly or through a fallback.
    bool TryShow(AdType adType, const std::string& position);
    engine::Routine SequentialLoader(AdType adType);
    void Log(const std::string& event, engine::AnalyticsEvent::Parameters parameters);
    void DeclinePendingReward();
    void ClearReward();
    void BuildUnits();

    AdConfigList adConfigList;
    // In list order of first appearance; a repeated name replaces the unit in its place.
    std::vector<std::pair<std::string, std::unique_ptr<AdUnit>>> adUnits;
    std::array<LoadState, AdUnitConfig::kAdTypeCount> adLoadStates{};
    std::array<std::optional<engine::RoutineHandle>, AdUnitConfig::kAdTypeCount> mLoaders{};
    GlobalAdRetryController globalAdRetryController;
    bool isAdServiceInitialized = false;
    // On the engine's monotonic clock; before any show, so the first interstitial passes.
    double lastAdShow = -1e300;
    double lastAdShowCollapse = -1e300;
    bool lastInternetReachable = true;
    std::string currentPosition;
    bool IsCallLoadManual = false;
    bool mUnitsBuilt = false;
    std::vector<std::shared_ptr<GoogleAdmobMediation>> mMediations;
    std::vector<int> mAppStateTokens;
    int mSceneChangeToken = 0;
    std::optional<AdType> mFullScreenShowing;

    // The single pending-reward slot, its "no reward" partner and the object it belongs to.
    std::function<void()> OnUserEarnedReward;
    std::function<void()> mOnRewardDeclined;
    std::shared_ptr<engine::ObjectControl> mRewardOwner;
};

}  // namespace vd
