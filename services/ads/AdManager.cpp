#include "services/ads/AdManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "services/analytics/FirebaseManager.h"
#include "services/startup/GameConfig.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;

std::string KindName(AdType type) { return std::string(AdUnitConfig::Name(type)); }

bool IsBannerLike(AdType type) { return type == AdType::Banner || type == AdType::MREC; }

// Ends the loader's listening however its routine ends.
struct LoadListening {
    AdManager* manager;
    engine::Event<AdType>::Token loaded;
    engine::Event<AdType, std::string>::Token failed;
    ~LoadListening() {
        manager->OnAdLoaded.Unsubscribe(loaded);
        manager->OnAdFailedToLoad.Unsubscribe(failed);
    }
};

}  // namespace

std::string AdManager::UnitName(AdType adType) { return KindName(adType); }

engine::AdFormat AdManager::FormatOf(AdType adType) {
    switch (adType) {
        case AdType::Banner: return engine::AdFormat::Banner;
        case AdType::MREC: return engine::AdFormat::MediumRectangle;
        case AdType::Interstitial:
        case AdType::InterstitialOpen: return engine::AdFormat::Interstitial;
        case AdType::Rewarded: return engine::AdFormat::Rewarded;
        case AdType::AppOpen: return engine::AdFormat::AppOpen;
        case AdType::Native: return engine::AdFormat::Native;
        case AdType::NativeOverlay: return engine::AdFormat::NativeOverlay;
        case AdType::RewardedInter: return engine::AdFormat::RewardedInterstitial;
    }
    return engine::AdFormat::Interstitial;
}

std::optional<AdType> AdManager::KindOfUnit(const std::string& unit) {
    for (int i = 0; i < AdUnitConfig::kAdTypeCount; ++i)
        if (UnitName(static_cast<AdType>(i)) == unit) return static_cast<AdType>(i);
    return std::nullopt;
}

void AdManager::Awake() {
    engine::Log::Info("AdConfig loaded: " + std::to_string(AdUnitConfig::kAdTypeCount) + " units");
    // Every change of the active scene, the first hand-over included.
    engine::SceneManager::activeSceneChanged().Subscribe(this, [this](engine::Scene, engine::Scene) {
        LoadAdManual();
        HideMREC();
    });
}

void AdManager::Update() { engine::Ads::Provider().Pump(engine::Time::realtimeSinceStartup()); }

void AdManager::OnDestroy() { SDKSingleton<AdManager>::OnDestroy(); }

void AdManager::Init() {
    if (mSdkStarted) return;  // remote configuration asks again; the SDK starts once
    mSdkStarted = true;
    engine::Ref<AdManager> self(this);
    auto kindOf = [self](const std::string& unit) -> std::optional<AdType> {
        if (!self) return std::nullopt;
        return KindOfUnit(unit);
    };
    engine::AdCallbacks callbacks;
    callbacks.loaded = [self, kindOf](const std::string& unit) {
        if (auto kind = kindOf(unit)) self->TriggerAdLoaded(*kind);
    };
    callbacks.failed = [self, kindOf](const std::string& unit, const std::string& error) {
        if (auto kind = kindOf(unit)) self->TriggerAdFailedToLoad(*kind, error);
    };
    callbacks.opened = [self, kindOf](const std::string& unit) {
        if (auto kind = kindOf(unit)) self->OnAdShown.Invoke(*kind);
    };
    callbacks.closed = [self, kindOf](const std::string& unit) {
        if (auto kind = kindOf(unit)) self->TriggerAdClosed(*kind);
    };
    callbacks.rewarded = [self, kindOf](const std::string& unit) {
        if (kindOf(unit)) self->TriggerUserEarnedReward();
    };
    auto& sdk = engine::Ads::Provider();
    sdk.SetCallbacks(std::move(callbacks));
    sdk.Initialize([self] {
        if (auto* manager = self.get()) manager->OnAdServiceInitDone();
    });
}

void AdManager::OnAdServiceInitDone() {
    isAdServiceInitialized = true;
    if (!GameConfig::InReview) InitializeAds();
}

void AdManager::InitializeAds() {
    if (engine::SceneManager::GetActiveScene().buildIndex() != 0) {
        LoadAdManual();
        return;
    }
    LoadAdSequentially(AdType::Rewarded);
    LoadAdSequentially(AdType::RewardedInter);
    LoadAdSequentially(AdType::InterstitialOpen);
}

void AdManager::LoadAdManual() {
    LoadAdSequentially(AdType::Rewarded);
    LoadAdSequentially(AdType::RewardedInter);
    if (GameConfig::InReview || IsCallLoadManual || !isAdServiceInitialized) return;
    engine::Log::Info("[AdManager] Loading ads manually...");
    IsCallLoadManual = true;
    LoadAdSequentially(AdType::Interstitial);
    LoadAdSequentially(AdType::NativeOverlay);
    LoadAdSequentially(AdType::Banner);
}

void AdManager::LoadAdSequentially(AdType adType) {
    if (IsAdReady(adType)) {
        engine::Log::Info("[AdManager] AdType " + KindName(adType) + " already has a loaded ad. Skip loading.");
        if (IsBannerLike(adType)) ShowAd(adType, "");
        return;
    }
    auto& running = mLoaders[Index(adType)];
    if (running) StopRoutine(*running);
    running = StartRoutine(SequentialLoader(adType));
}

engine::Routine AdManager::SequentialLoader(AdType adType) {
    adLoadStates[Index(adType)] = LoadState::InProgress;
    if (IsAdReady(adType)) co_return;
    auto& sdk = engine::Ads::Provider();
    const std::string unit = UnitName(adType);
    if (!sdk.IsLoaded(unit)) {
        bool finished = false;
        LoadListening listening{this,
                                OnAdLoaded.Subscribe([&finished, adType](AdType kind) {
                                    if (kind == adType) finished = true;
                                }),
                                OnAdFailedToLoad.Subscribe([&finished, adType](AdType kind, const std::string&) {
                                    if (kind == adType) finished = true;
                                })};
        sdk.Load(unit, FormatOf(adType));
        float remaining = kLoadTimeout;
        while (!finished && remaining > 0) {
            co_await engine::NextFrame{};
            remaining -= engine::Time::deltaTime();
        }
    }
    adLoadStates[Index(adType)] = LoadState::Completed;
    if (adType == AdType::InterstitialOpen) OnFinishLoadInterOpen.Invoke();
}

bool AdManager::IsAdReady(AdType adType) const {
    const auto& sdk = engine::Ads::Provider();
    if (adType == AdType::Rewarded)
        return sdk.IsLoaded(UnitName(AdType::Rewarded)) || sdk.IsLoaded(UnitName(AdType::RewardedInter)) ||
               sdk.IsLoaded(UnitName(AdType::Interstitial));
    return sdk.IsLoaded(UnitName(adType));
}

void AdManager::ShowAd(AdType adType, const std::string& position) { TryShow(adType, position); }

bool AdManager::TryShow(AdType adType, const std::string& position) {
    currentPosition = position;
    if (GameConfig::InReview || !isAdServiceInitialized) {
        engine::Log::Warning("[AdManager] Ads not pass in config.");
        return false;
    }
    if (adType == AdType::Interstitial && !IsDurationInterstitialPass() && !HasPendingReward()) {
        engine::Log::Warning("[AdManager] Interstitial cooldown not passed.");
        return false;
    }
    auto& sdk = engine::Ads::Provider();
    const std::string unit = UnitName(adType);
    if (sdk.IsLoaded(unit)) {
        engine::Log::Info("[AdManager] Showing ad of type " + KindName(adType) + " from unit " + unit);
        const bool shown = sdk.Show(unit) || IsBannerLike(adType);
        if (adType == AdType::InterstitialOpen || adType == AdType::Rewarded || adType == AdType::AppOpen)
            lastAdShow = engine::Time::realtimeSinceStartup();
        LogAnalytics("ad_show", {{"ad_type", KindName(adType)}, {"ad_name", unit}, {"position", position}});
        if (IsBannerLike(adType)) OnAdShown.Invoke(adType);
        return shown;
    }
    engine::Log::Warning("[AdManager] No loaded ad for type " + KindName(adType));
    bool shown = false;
    switch (adType) {
        case AdType::Banner:
        case AdType::MREC: LoadAdSequentially(adType); break;
        case AdType::Rewarded:
            shown = sdk.IsLoaded(UnitName(AdType::RewardedInter)) ? TryShow(AdType::RewardedInter, position)
                                                                  : TryShow(AdType::Interstitial, position);
            break;
        default: break;
    }
    LogAnalytics("ad_show_failed", {{"ad_type", KindName(adType)}, {"position", position}});
    return shown;
}

void AdManager::ShowReward(std::function<void()> onRewarded, const std::string& position,
                           std::function<void()> onNotRewarded) {
    DeclinePendingReward();
    OnUserEarnedReward = std::move(onRewarded);
    mOnRewardDeclined = std::move(onNotRewarded);
    if (!TryShow(AdType::Rewarded, position) && mOnRewardDeclined) DeclinePendingReward();
}

void AdManager::DeclinePendingReward() {
    // A caller that asked to hear "no reward" is not paid later by some other ad's close.
    if (!mOnRewardDeclined) return;
    auto declined = std::exchange(mOnRewardDeclined, nullptr);
    OnUserEarnedReward = nullptr;
    declined();
}

void AdManager::HideBanner() { engine::Ads::Provider().Hide(UnitName(AdType::Banner)); }
void AdManager::HideMREC() { engine::Ads::Provider().Hide(UnitName(AdType::MREC)); }
void AdManager::HideNativeOverlay() {
    engine::Ads::Provider().Hide(UnitName(AdType::NativeOverlay));
    lastAdShow = engine::Time::realtimeSinceStartup();
}

bool AdManager::IsDurationInterstitialPass() const {
    return engine::Time::realtimeSinceStartup() - lastAdShow > static_cast<double>(GameConfig::AdDuration);
}

bool AdManager::IsDurationPanelBreak() const {
    return IsDurationInterstitialPass() && IsAdReady(AdType::Interstitial);
}

void AdManager::UpdateTimeShow() { lastAdShow = engine::Time::realtimeSinceStartup(); }

void AdManager::TriggerAdLoaded(AdType adType) { OnAdLoaded.Invoke(adType); }

void AdManager::TriggerAdFailedToLoad(AdType adType, const std::string& error) {
    engine::Log::Warning("[AdManager] " + KindName(adType) + " failed to load: " + error);
    OnAdFailedToLoad.Invoke(adType, error);
}

void AdManager::TriggerAdClosed(AdType adType) {
    if (adType == AdType::Interstitial || adType == AdType::Rewarded || adType == AdType::NativeOverlay ||
        adType == AdType::RewardedInter)
        LoadAdSequentially(adType);
    if (adType == AdType::Interstitial && HasPendingReward()) {
        auto reward = std::exchange(OnUserEarnedReward, nullptr);
        mOnRewardDeclined = nullptr;
        reward();
        LogAnalytics("ad_rewarded_backup", {{"ad_type", "Interstitial"}, {"position", currentPosition}});
    } else if (adType == AdType::Rewarded || adType == AdType::RewardedInter) {
        // The reward comes before the close; still pending means it was closed early.
        DeclinePendingReward();
    }
    lastAdShow = engine::Time::realtimeSinceStartup();
    OnAdClosed.Invoke(adType);
}

void AdManager::TriggerUserEarnedReward() {
    if (!OnUserEarnedReward) return;
    auto reward = std::exchange(OnUserEarnedReward, nullptr);
    mOnRewardDeclined = nullptr;
    reward();
}

void AdManager::LogAnalytics(const std::string& event,
                             std::initializer_list<std::pair<std::string, std::string>> parameters) {
    if (auto* analytics = FirebaseManager::Instance())
        analytics->LogEvent(event, FirebaseManager::Parameters(parameters.begin(), parameters.end()));
}

}  // namespace vd
