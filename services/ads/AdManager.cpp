/*
 * Loads, shows and retries ads by kind, each kind served by the units of the configured list.
 * Awake takes the list, Start builds the units, and Init brings up the mediation, whose completion
 * opens the gate for showing. Loading tries a kind's units one after another; the Trigger methods
 * take in what became of an ad and drive reloads, retries, cooldown and rewards. Rewards share one
 * pending slot, filled by ShowReward and emptied by an earned reward, a refusal or an
 * interstitial's close. mFullScreenShowing keeps a second full-screen ad from starting until the
 * first closes or fails.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/network/Network.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "services/ads/GoogleAdmobMediation.h"
#include "services/analytics/FirebaseManager.h"
#include "services/overlays/FullScreenNativeAd.h"
#include "services/startup/GameConfig.h"

namespace vd {
namespace {

using AdType = AdUnitConfig::AdType;

std::string KindName(AdType type) { return std::string(AdUnitConfig::Name(type)); }

bool IsBannerLike(AdType type) { return type == AdType::Banner || type == AdType::MREC; }

// These kinds take part in the one-at-a-time rule; banners, MREC and the native kinds do not.
bool IsFullScreen(AdType type) {
    return type == AdType::Interstitial || type == AdType::InterstitialOpen || type == AdType::Rewarded ||
           type == AdType::AppOpen || type == AdType::RewardedInter;
}

std::string OneDecimal(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    return text;
}

// Ends the loader's listening however its routine ends (also when it is stopped).
struct LoadListening {
    // The handlers refer to local variables of the loader routine, so a subscription that outlived
    // it would write to dead memory.
    AdManager* manager;
    int loaded;
    int failed;
    ~LoadListening() {
        manager->OnAdLoaded.Unsubscribe(loaded);
        manager->OnAdFailedToLoad.Unsubscribe(failed);
    }
};

}  // namespace

double AdManager::Now() { return engine::Time::realtimeSinceStartup(); }

void AdManager::Awake() {
    // The list is read once here; one registered after this point has no effect on the units.
    adConfigList = AdConfigList::Load();
    engine::Log::Info("AdConfig loaded: " + std::to_string(adConfigList.adUnits.size()) + " units");
    // Every change of the active scene, the first hand-over included.
    mSceneChangeToken = engine::SceneManager::activeSceneChanged().Subscribe(this, [this](engine::Scene, engine::Scene) {
        LoadAdManual();
        HideMREC();
    });
}

void AdManager::Start() {
    BuildUnits();
    StartRoutine(MonitorInternetAndStabilize());
}

// Runs its body once. When two entries share a name, the later one takes over the earlier one's
// place, so names stay unique and FindUnit has one answer.
void AdManager::BuildUnits() {
    if (mUnitsBuilt) return;
    mUnitsBuilt = true;
    for (const AdUnitConfig& config : adConfigList.adUnits) {
        auto unit = std::make_unique<AdUnit>(config, this);
        auto same = std::find_if(adUnits.begin(), adUnits.end(), [&](const auto& e) { return e.first == config.adName; });
        if (same != adUnits.end()) same->second = std::move(unit);
        else adUnits.emplace_back(config.adName, std::move(unit));
    }
}

void AdManager::Update() { engine::Ads::Provider().Pump(Now()); }

void AdManager::OnApplicationPause(bool paused) { engine::Ads::Provider().NotifyApplicationPause(paused); }

// Both notices belong to objects outside the manager and their handlers use `this`, so they are
// taken off here. A pending reward is dropped without calling either callback.
void AdManager::OnDestroy() {
    auto& notice = engine::Ads::Provider().AppStateChanged();
    for (int token : mAppStateTokens) notice.Unsubscribe(token);
    mAppStateTokens.clear();
    engine::SceneManager::activeSceneChanged().Unsubscribe(mSceneChangeToken);
    ClearReward();
    SDKSingleton<AdManager>::OnDestroy();
}

void AdManager::Init() {
    auto mediation = std::make_shared<GoogleAdmobMediation>();
    // The initialisation may complete after the manager is gone, so the handler holds a Ref and
    // checks it instead of capturing `this`.
    engine::Ref<AdManager> self(this);
    mediation->onInitDone.Subscribe([self] {
        if (auto* m = self.get()) m->OnAdServiceInitDone();
    });
    mAppStateTokens.push_back(engine::Ads::Provider().AppStateChanged().Subscribe(
        this, [this](engine::ApplicationState state) { OnAppStateChanged(state); }));
    mMediations.push_back(mediation);
    // Comes last so that a completion reported from inside the call already finds its subscriber.
    mediation->Init();
}

void AdManager::OnAdServiceInitDone() {
    isAdServiceInitialized = true;
    if (!GameConfig::InReview) InitializeAds();
}

// In the scene with build index 0 only the rewarded kinds and the opening interstitial are loaded;
// the rest wait for the scene change, which calls LoadAdManual. If that scene has already been
// left, everything LoadAdManual covers starts at once.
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
    // The two rewarded loads above are tried on each call. The three kinds below start once, and a
    // call made too early does not use up that one chance because the flag is set after this test.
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
        // Banner kinds go up as soon as they are ready. TryShow loads a banner when it finds none,
        // but here IsAdReady has just found one, so the two do not call each other in circles.
        if (IsBannerLike(adType)) ShowAd(adType, "");
        return;
    }
    auto& running = mLoaders[Index(adType)];
    // Two loaders of one kind would both react to the same load events, so the earlier one is
    // stopped first.
    if (running) StopRoutine(*running);
    running = StartRoutine(SequentialLoader(adType));
}

// Tries the units of a kind in priority order until one loads, waiting for each across frames.
// Units whose penalty has reached MaxPenalty are left out until it is reset. Candidates are kept
// by name and looked up again on their turn.
engine::Routine AdManager::SequentialLoader(AdType adType) {
    adLoadStates[Index(adType)] = LoadState::InProgress;
    std::vector<std::pair<int, std::string>> candidates;
    for (const auto& [name, unit] : adUnits)
        if (unit->GetAdType() == adType && unit->penaltyScore < AdUnit::MaxPenalty)
            candidates.emplace_back(unit->GetPriority(), name);
    // The lowest number goes first and equal numbers keep list order: priorities 2, 1, 1 are tried
    // as second, third, first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& candidate : candidates) {
        if (IsAdReady(adType)) co_return;
        AdUnit* unit = FindUnit(candidate.second);
        if (!unit || unit->IsLoaded()) continue;
        bool finished = false;
        bool succeeded = false;
        {
            // Subscribes before LoadAd, so an answer given during the call is not missed. The
            // events name the kind but not the unit, so any result of this kind ends the wait.
            LoadListening listening{this,
                                    OnAdLoaded.Subscribe([&, adType](AdType kind) {
                                        if (kind != adType) return;
                                        finished = true;
                                        succeeded = true;
                                    }),
                                    OnAdFailedToLoad.Subscribe([&, adType](AdType kind, const engine::AdError&) {
                                        if (kind == adType) finished = true;
                                    })};
            unit->LoadAd();
            float remaining = kLoadTimeout;
            // A unit that stays silent for kLoadTimeout counts as not loaded, and the next
            // candidate gets its turn.
            while (!finished && remaining > 0) {
                co_await engine::NextFrame{};
                remaining -= engine::Time::deltaTime();
            }
        }
        if (succeeded) break;
    }
    adLoadStates[Index(adType)] = LoadState::Completed;
    // Invoked after a success and also when the candidates run out, so whoever waits for the
    // opening ad can go on without one.
    if (adType == AdType::InterstitialOpen) OnFinishLoadInterOpen.Invoke();
}

// A kind without an engine format counts as not displayable.
bool AdManager::Shows(AdType adType) const {
    const auto format = AdUnitConfig::FormatOf(adType);
    return format && engine::Ads::Provider().Displays(*format);
}

bool AdManager::IsAdReady(AdType adType) const {
    auto loaded = [this](AdType kind) {
        if (!Shows(kind)) return false;
        for (const auto& [name, unit] : adUnits)
            if (unit->GetAdType() == kind && unit->IsLoaded()) return true;
        return false;
    };
    if (adType == AdType::Rewarded)
        return loaded(AdType::Rewarded) || loaded(AdType::RewardedInter) || loaded(AdType::Interstitial);
    return loaded(adType);
}

void AdManager::ShowAd(AdType adType, const std::string& position) { TryShow(adType, position); }

bool AdManager::TryShow(AdType adType, const std::string& position) {
    currentPosition = position;
    if (GameConfig::InReview || !isAdServiceInitialized) {
        engine::Log::Warning("[AdManager] Ads not pass in config.");
        return false;
    }
    // The cooldown is waived while a reward is pending, because the interstitial then stands in
    // for a rewarded ad the player asked for.
    if (adType == AdType::Interstitial && !IsDurationInterstitialPass() && !HasPendingReward()) {
        engine::Log::Warning("[AdManager] Interstitial cooldown not passed.");
        return false;
    }
    // One full-screen ad at a time.
    if (IsFullScreen(adType) && IsFullScreenShowing()) {
        engine::Log::Warning("[AdManager] A full-screen ad is already showing.");
        return false;
    }
    // The strict comparison lets the earlier unit in the list win a tie.
    AdUnit* best = nullptr;
    for (const auto& [name, unit] : adUnits)
        if (unit->GetAdType() == adType && unit->IsLoaded() && (!best || unit->GetPriority() < best->GetPriority()))
            best = unit.get();
    if (best) {
        const std::string unitName = best->GetAdName();
        engine::Log::Info("[AdManager] Showing ad of type " + KindName(adType) + " from unit " + unitName);
        const bool visible = Shows(adType);
        // Set before ShowAd, since a close or failure reported during the call must find the mark
        // to clear it; set afterwards, it would stay and block later full-screen ads.
        if (IsFullScreen(adType) && visible) mFullScreenShowing = adType;
        best->ShowAd();
        if (adType == AdType::InterstitialOpen || adType == AdType::Rewarded || adType == AdType::AppOpen)
            lastAdShow = Now();
        Log("ad_show", {{"ad_type", KindName(adType)}, {"ad_name", unitName}, {"position", position}});
        return visible;
    }
    engine::Log::Warning("[AdManager] No loaded ad for type " + KindName(adType));
    bool shown = false;
    switch (adType) {
        case AdType::Banner:
        case AdType::MREC: LoadAdSequentially(adType); break;
        case AdType::Interstitial:
            if (auto* panel = FullScreenNativeAd::Instance()) panel->ShowFullScreenAd();
            break;
        case AdType::Rewarded: {
            bool rewardedInter = false;
            for (AdUnit* unit : UnitsOf(AdType::RewardedInter)) rewardedInter = rewardedInter || unit->IsLoaded();
            // An interstitial whose show never reaches the screen must not pay a reward.
            if (rewardedInter) shown = TryShow(AdType::RewardedInter, position);
            else if (Shows(AdType::Interstitial)) shown = TryShow(AdType::Interstitial, position);
            break;
        }
        default: break;
    }
    Log("ad_show_failed", {{"ad_type", KindName(adType)}, {"position", position}});
    return shown;
}

// Puts the request in the single reward slot and then tries to show. An older request that can be
// declined is told so first. Without onNotRewarded a failed show leaves the reward pending, and
// the close of a later interstitial can pay it.
void AdManager::ShowReward(std::function<void()> onRewarded, const std::string& position,
                           std::function<void()> onNotRewarded, const engine::Object* owner) {
    if (IsFullScreenShowing()) {
        // The one on the screen keeps its reward; this request starts nothing.
        engine::Log::Warning("[AdManager] A full-screen ad is already showing; the reward request starts nothing.");
        if (onNotRewarded) onNotRewarded();
        return;
    }
    DeclinePendingReward();
    OnUserEarnedReward = std::move(onRewarded);
    mOnRewardDeclined = std::move(onNotRewarded);
    // Keeps the owner's control block rather than a pointer to the owner, so HasPendingReward can
    // tell that the owner has been destroyed.
    mRewardOwner = owner ? owner->Control() : nullptr;
    // The second test is needed because a show failure may already have declined the request
    // inside TryShow.
    if (!TryShow(AdType::Rewarded, position) && mOnRewardDeclined) DeclinePendingReward();
}

// A reward whose owner is destroyed counts as none, so its callback does not run against a dead
// object. Without an owner it stays pending until taken or cleared.
bool AdManager::HasPendingReward() const {
    if (!OnUserEarnedReward) return false;
    return !mRewardOwner || mRewardOwner->object != nullptr;
}

void AdManager::ClearReward() {
    OnUserEarnedReward = nullptr;
    mOnRewardDeclined = nullptr;
    mRewardOwner.reset();
}

void AdManager::DeclinePendingReward() {
    // A caller that asked to hear "no reward" is not paid later by some other ad's close.
    if (!mOnRewardDeclined || !HasPendingReward()) {
        if (!HasPendingReward()) ClearReward();
        return;
    }
    // The slot is emptied before the callback runs, so a callback that asks for another reward
    // does not have its new request wiped.
    auto declined = std::exchange(mOnRewardDeclined, nullptr);
    ClearReward();
    declined();
}

void AdManager::HideBanner() {
    for (AdUnit* unit : UnitsOf(AdType::Banner)) unit->HideBanner();
}
void AdManager::HideMREC() {
    for (AdUnit* unit : UnitsOf(AdType::MREC)) unit->HideMREC();
}
void AdManager::HideNativeOverlay() {
    for (AdUnit* unit : UnitsOf(AdType::NativeOverlay)) unit->HideNativeOverlayAd();
    // Putting the overlay away counts as an ad shown, so the interstitial cooldown starts over.
    lastAdShow = Now();
}

bool AdManager::IsDurationInterstitialPass() const {
    // The limit itself does not pass: with AdDuration 30 and the last ad at 100, an interstitial
    // is refused at 130 and allowed just after.
    return Now() - lastAdShow > static_cast<double>(GameConfig::AdDuration);
}

bool AdManager::IsDurationPanelBreak() const { return IsDurationInterstitialPass() && IsAdReady(AdType::Interstitial); }

// Runs on its own clock, lastAdShowCollapse, apart from the interstitial cooldown, and needs a
// loaded Native unit as well.
bool AdManager::IsDurationCollapsePass() const {
    if (Now() - lastAdShowCollapse <= static_cast<double>(GameConfig::AdDurationNativeCollapse)) return false;
    for (AdUnit* unit : UnitsOf(AdType::Native))
        if (unit->IsLoaded()) return true;
    return false;
}

void AdManager::UpdateTimeShow() { lastAdShow = Now(); }

// One success clears the retry counts and penalties of every unit of the kind. This happens before
// the event, which is what ends the loader's wait.
void AdManager::TriggerAdLoaded(AdType adType) {
    for (AdUnit* unit : UnitsOf(adType)) {
        globalAdRetryController.ResetRetry(adType, unit->GetAdName());
        unit->ResetPenalty();
    }
    OnAdLoaded.Invoke(adType);
}

// The listeners hear first, so the loader can move to its next candidate. Then a delayed retry is
// planned, unless the kind has no retry, a unit is loaded, or the largest retry count exceeds 3.
void AdManager::TriggerAdFailedToLoad(AdType adType, const engine::AdError& error) {
    OnAdFailedToLoad.Invoke(adType, error);
    if (adType == AdType::MREC || adType == AdType::InterstitialOpen || adType == AdType::AppOpen) return;
    const std::vector<AdUnit*> units = UnitsOf(adType);
    for (AdUnit* unit : units)
        if (unit->IsLoaded()) return;
    int largestCount = 0;
    // A failure counts against every unit of the kind: when two units fail in one pass,
    // IncreaseRetry is called twice for each.
    for (AdUnit* unit : units) {
        globalAdRetryController.IncreaseRetry(adType, unit->GetAdName());
        unit->IncreasePenalty();
        largestCount = std::max(largestCount, globalAdRetryController.GetRetryCount(adType, unit->GetAdName()));
    }
    if (units.empty() || largestCount > 3) return;
    float delay = 0;
    // The retry restarts the whole kind, so it waits for the longest delay among its units.
    for (AdUnit* unit : units) delay = std::max(delay, globalAdRetryController.GetRetryDelay(adType, unit->GetAdName()));
    StartRoutine(RetryLoadAdWithDelay(adType, delay));
}

void AdManager::TriggerAdShown(AdType adType) { OnAdShown.Invoke(adType); }

void AdManager::TriggerAdFailedToShow(AdType adType, const engine::AdError& error) {
    engine::Log::Warning("[AdManager] " + KindName(adType) + " could not be shown: " + error.message);
    // Only the kind that holds the mark may release it; another kind's failure says nothing about
    // the ad on the screen.
    if (mFullScreenShowing == adType) mFullScreenShowing.reset();
    if (adType == AdType::Rewarded || adType == AdType::RewardedInter) DeclinePendingReward();
}

// Frees the screen first, so that callbacks run below may show another ad, then reloads the kinds
// listed, settles the reward and restarts the cooldown.
void AdManager::TriggerAdClosed(AdType adType) {
    if (IsFullScreen(adType)) mFullScreenShowing.reset();
    if (adType == AdType::Interstitial || adType == AdType::Rewarded || adType == AdType::NativeOverlay ||
        adType == AdType::RewardedInter) {
        for (AdUnit* unit : UnitsOf(adType)) globalAdRetryController.ResetRetry(adType, unit->GetAdName());
        LoadAdSequentially(adType);
    }
    if (adType == AdType::Interstitial) {
        // The native panel follows a plain interstitial. It is held back when the ad stood in for
        // a rewarded one, or when the position is "loadads".
        if (currentPosition != "loadads" && !HasPendingReward())
            if (auto* panel = FullScreenNativeAd::Instance()) panel->ShowFullScreenAd();
        if (HasPendingReward()) {
            // An interstitial has no earned event to wait for here, so its close pays the pending
            // reward. The callback is taken out before it runs, which keeps it from being paid
            // twice.
            auto reward = std::exchange(OnUserEarnedReward, nullptr);
            ClearReward();
            reward();
            Log("ad_rewarded_backup", {{"ad_type", "Interstitial"}, {"position", currentPosition}});
        }
    } else if (adType == AdType::Rewarded || adType == AdType::RewardedInter) {
        // The reward comes before the close; still pending means it was closed early.
        DeclinePendingReward();
    }
    lastAdShow = Now();
    OnAdClosed.Invoke(adType);
}

// Pays at most once: the slot is emptied before the callback runs, so a repeated event finds
// nothing pending and the close that follows has nothing to decline.
void AdManager::TriggerUserEarnedReward() {
    if (!HasPendingReward()) {
        ClearReward();
        return;
    }
    auto reward = std::exchange(OnUserEarnedReward, nullptr);
    ClearReward();
    reward();
}

// Counts the delay in frame time and gives up as soon as the kind becomes ready by another route.
// The last check covers a zero delay and an ad that loaded in the final frame.
engine::Routine AdManager::RetryLoadAdWithDelay(AdType adType, float delay) {
    float timer = 0;
    while (timer < delay) {
        if (IsAdReady(adType)) co_return;
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (IsAdReady(adType)) co_return;
    engine::Log::Info("[AdManager] Retry loading " + KindName(adType) + " after " + OneDecimal(delay) + "s");
    LoadAdSequentially(adType);
}

engine::Routine AdManager::MonitorInternetAndStabilize() {
    engine::Log::Info("[AdManager] Network monitor started");
    for (;;) {
        const bool reachable = engine::Network::IsReachable();
        // Acts on the change from unreachable to reachable, not on each reachable poll. The second
        // check after kStabilizeWait filters out a connection that dropped again at once.
        if (reachable && !lastInternetReachable) {
            engine::Log::Info("[AdManager] Internet connection appears to be back. Validating...");
            co_await engine::WaitForSeconds{kStabilizeWait};
            if (engine::Network::IsReachable()) {
                engine::Log::Info("[AdManager] Internet confirmed stable. Reloading ads...");
                OnNetworkRestored();
            }
        }
        lastInternetReachable = reachable;
        co_await engine::WaitForSeconds{kMonitorInterval};
    }
}

void AdManager::OnNetworkRestored() {
    engine::Log::Info("[AdManager] Network restored. Resetting penalties and retrying ad loads.");
    // Must come first: a unit at MaxPenalty would be left out by the loader, and the delays below
    // are read from the retry counts being reset.
    ResetAllPenalties();
    ReloadFailedAds();
    LoadAdManual();
}

void AdManager::ResetAllPenalties() {
    for (const auto& [name, unit] : adUnits) {
        engine::Log::Info("[AdManager] Resetting penalty and retry for Ad: " + name);
        unit->ResetPenalty();
        globalAdRetryController.ResetRetry(unit->GetAdType(), name);
    }
}

void AdManager::ReloadFailedAds() {
    for (int k = 0; k < AdUnitConfig::kAdTypeCount; ++k) {
        const auto kind = static_cast<AdType>(k);
        if (kind == AdType::MREC || kind == AdType::Native) continue;
        for (AdUnit* unit : UnitsOf(kind)) {
            if (unit->IsLoaded()) continue;
            const float delay = globalAdRetryController.GetRetryDelay(kind, unit->GetAdName());
            engine::Log::Info("[AdManager] Scheduling retry for Ad: " + unit->GetAdName() + " after " + OneDecimal(delay) + "s");
            // Each unloaded unit plans its own retry, but they end in one loader per kind, since
            // LoadAdSequentially skips a ready kind and replaces a running loader.
            StartRoutine(RetryLoadAdWithDelay(kind, delay));
        }
    }
}

AdUnit* AdManager::FindUnit(const std::string& adName) const {
    for (const auto& [name, unit] : adUnits)
        if (name == adName) return unit.get();
    return nullptr;
}

// The pointers belong to adUnits and are meant for use at once; an unknown kind gives an empty
// list.
std::vector<AdUnit*> AdManager::UnitsOf(AdType adType) const {
    std::vector<AdUnit*> units;
    for (const auto& [name, unit] : adUnits)
        if (unit->GetAdType() == adType) units.push_back(unit.get());
    return units;
}

void AdManager::Log(const std::string& event, engine::AnalyticsEvent::Parameters parameters) {
    // Without an analytics instance the event is dropped, so ads work the same without it.
    if (auto* analytics = FirebaseManager::Instance()) analytics->LogEvent(event, std::move(parameters));
}

}  // namespace vd
