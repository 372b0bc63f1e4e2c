#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/ads/IAdProvider.h"
#include "engine/time/Routine.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

class AdManager;

// One entry of the ad-unit list around the SDK's ad object of its kind: loads, shows and hides
// it, reports the SDK's answers to the ad manager and hands paid values to the attribution
// service. The manager owns every unit and decides which one loads or shows.
class AdUnit {
public:
    using AdType = AdUnitConfig::AdType;
    static constexpr int MaxPenalty = 3;

    AdUnit(AdUnitConfig config, AdManager* manager);
    ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    void LoadAd();
    // Nothing when not loaded.
    void ShowAd();
    // A banner or rectangle from the moment its view exists; a full-screen ad once its content
    // arrived and until it was shown; an overlay while its ad exists; never for Native.
    bool IsLoaded() const;
    void HideBanner();
    void HideMREC();
    void HideNativeOverlayAd();

    const std::string& GetAdName() const { return config.adName; }
    AdType GetAdType() const { return config.adType; }
    int GetPriority() const { return config.priority; }
    int GetPenaltyScore() const { return penaltyScore; }
    bool IsPenalized() const { return penaltyScore > 2; }
    void IncreasePenalty() { ++penaltyScore; }
    void ResetPenalty() { penaltyScore = 0; }

    // The SDK's reward of a rewarded or rewarded-interstitial show.
    void HandleUserEarnedReward();
    // Reports a load failure to the manager (no flow calls it).
    void HandleAdFailed(const engine::AdError& error);
    void RetryLoadAd() {}
    // Loads after the delay in scaled seconds (a routine of the manager; no flow calls it).
    engine::Routine DelayedLoadAd(float delay);

    AdUnitConfig config;
    engine::Ref<AdManager> adManager;
    int MAX_RETRY = 3;
    int penaltyScore = 0;

private:
    bool IsView() const { return config.adType == AdType::Banner || config.adType == AdType::MREC; }
    bool IsFullScreen() const;
    void LoadView(engine::AdFormat format);
    void LoadFullScreen(engine::AdFormat format);
    void LoadNativeOverlay();
    // The answers every full-screen ad and overlay shares: its load, its opening, its clicks.
    engine::AdEvents LoadAnswers();
    void ReportRevenue(std::int64_t valueMicros);
    void SendShowEvent();

    // The banner view, the loaded full-screen ad or the overlay.
    std::unique_ptr<engine::IAd> mAd;
    // A full-screen ad or overlay whose content has not arrived yet.
    std::unique_ptr<engine::IAd> mLoading;
    // Cleared when the unit dies: an answer after that reaches nothing.
    std::shared_ptr<AdUnit*> mSelf;
};

}  // namespace vd
