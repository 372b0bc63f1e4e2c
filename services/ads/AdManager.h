#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/singletons/SDKSingleton.h"
#include "engine/core/Event.h"
#include "engine/platform/ads/Ads.h"
#include "engine/time/Routine.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// The one facade through which the game asks for ads: show by kind and position, rewarded
// shows with a pending reward, readiness and hides. One ad unit per kind, named after it.
class AdManager : public SDKSingleton<AdManager> {
public:
    using AdType = AdUnitConfig::AdType;
    enum class LoadState { NotStarted = 0, InProgress = 1, Completed = 2 };
    // Scaled seconds a load may take before the loader gives up on it.
    static constexpr float kLoadTimeout = 10.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Starts the ad SDK; its completion loads the first ads.
    void Init() override;

    void ShowAd(AdType adType, const std::string& position);
    // Keeps `onRewarded` as the one pending reward (replacing any) and shows a rewarded ad.
    // `onNotRewarded`, when given, hears that no reward came: nothing could be shown, the ad
    // closed before its reward, or a later request took the slot. Either is called once.
    void ShowReward(std::function<void()> onRewarded, const std::string& position,
                    std::function<void()> onNotRewarded = {});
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
    bool HasPendingReward() const { return static_cast<bool>(OnUserEarnedReward); }
    LoadState GetLoadState(AdType adType) const { return adLoadStates[Index(adType)]; }

    // The SDK's answers, by kind.
    void TriggerAdLoaded(AdType adType);
    void TriggerAdFailedToLoad(AdType adType, const std::string& error);
    void TriggerAdClosed(AdType adType);
    void TriggerUserEarnedReward();

    engine::Event<AdType> OnAdLoaded;
    engine::Event<AdType, std::string> OnAdFailedToLoad;
    engine::Event<AdType> OnAdShown;
    engine::Event<AdType> OnAdClosed;
    engine::Event<AdType> OnAdClicked;
    engine::Event<> OnFinishLoadInterOpen;

    // The unit of a kind and the SDK's format for it.
    static std::string UnitName(AdType adType);
    static engine::AdFormat FormatOf(AdType adType);
    static std::optional<AdType> KindOfUnit(const std::string& unit);

private:
    static std::size_t Index(AdType adType) { return static_cast<std::size_t>(adType); }
    // True when an ad went on screen, directly or through a fallback.
    bool TryShow(AdType adType, const std::string& position);
    engine::Routine SequentialLoader(AdType adType);
    void LogAnalytics(const std::string& event, std::initializer_list<std::pair<std::string, std::string>> parameters);
    void DeclinePendingReward();

    std::array<LoadState, AdUnitConfig::kAdTypeCount> adLoadStates{};
    std::array<std::optional<engine::RoutineHandle>, AdUnitConfig::kAdTypeCount> mLoaders{};
    bool isAdServiceInitialized = false;
    bool IsCallLoadManual = false;
    bool mSdkStarted = false;
    double lastAdShow = -1e300;  // before any show, so the first interstitial passes
    std::string currentPosition;
    // The single pending-reward slot and its "no reward" partner.
    std::function<void()> OnUserEarnedReward;
    std::function<void()> mOnRewardDeclined;
};

}  // namespace vd
