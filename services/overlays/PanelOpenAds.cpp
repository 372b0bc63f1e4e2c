/*
 * Covers the return to the foreground with a timed overlay while an app-open ad is shown or
 * loaded. OnAppStateChanged starts it, Update advances the bar, and ad events or the end of the
 * bar lead to HidePopup. isRunning is the shared switch: it drives Update and also decides whether
 * a late load or failure still matters.
 */
#include "services/overlays/PanelOpenAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/network/Network.h"
#include "engine/time/Time.h"
#include "services/ads/AdManager.h"

namespace vd {

using AdType = AdUnitConfig::AdType;

void PanelOpenAds::Start() {
    if (auto* ads = AdManager::Instance()) {
        mTokens[0] = ads->OnAdLoaded.Subscribe(this, [this](AdType kind) { OnAppOpenLoaded(kind); });
        mTokens[1] = ads->OnAdFailedToLoad.Subscribe(
            this, [this](AdType kind, const engine::AdError& error) { OnAppOpenLoadFailed(kind, error); });
        mTokens[2] = ads->OnAdClosed.Subscribe(this, [this](AdType kind) { OnCloseAppOpen(kind); });
        mListening = true;
    }
    // This event belongs to the provider, not to AdManager, so it is subscribed even without a
    // manager. OnDestroy therefore releases it before the mListening test.
    mTokens[3] = engine::Ads::Provider().AppStateChanged().Subscribe(
        this, [this](engine::ApplicationState state) { OnAppStateChanged(state); });
    if (auto* s = slider.get()) {
        s->type = engine::ui::SpriteType::Filled;
        s->fillDirection = engine::ui::FillDirection::Horizontal;
    }
    if (auto* p = panelContent.get()) p->SetActive(false);
    ResetSlider();
}

void PanelOpenAds::OnDestroy() {
    engine::Ads::Provider().AppStateChanged().Unsubscribe(mTokens[3]);
    if (!mListening || AdManager::IsDestroyed()) return;
    if (auto* ads = AdManager::Instance()) {
        ads->OnAdLoaded.Unsubscribe(mTokens[0]);
        ads->OnAdFailedToLoad.Unsubscribe(mTokens[1]);
        ads->OnAdClosed.Unsubscribe(mTokens[2]);
    }
}

void PanelOpenAds::ResetSlider() {
    timer = 0;
    if (auto* s = slider.get()) s->SetFillAmount(0);
    isRunning = false;
}

void PanelOpenAds::StartSlider() {
    ResetSlider();
    isRunning = true;
}

void PanelOpenAds::OnAppStateChanged(engine::ApplicationState state) {
    engine::Log::Info(std::string("OnAppStateChanged: ") + engine::ApplicationStateName(state));
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsDurationInterstitialPass() || state != engine::ApplicationState::Foreground ||
        !engine::Network::IsReachable())
        return;
    // The tests above and this one leave before ShowPopup, so the overlay never appears when no ad
    // may follow.
    if (!ads->Shows(AdType::AppOpen)) return;  // turned off: no overlay around nothing
    if (ads->IsAdReady(AdType::AppOpen)) {
        engine::Log::Info("App is in Foreground, showing App Open Ad");
        ResetSlider();
        ads->ShowAd(AdType::AppOpen, "");
    } else {
        engine::Log::Info("App Open Ad not ready, loading ad");
        ads->LoadAdSequentially(AdType::AppOpen);
    }
    // Both branches get the overlay. After a load request, the running bar is what lets
    // OnAppOpenLoaded show the ad when it arrives.
    ShowPopup();
}

void PanelOpenAds::ShowPopup() {
    engine::Log::Info("ShowPopup called");
    ResetSlider();
    isRunning = true;
    popupTween.Show(panelContent.get(), 0.2f);
}

void PanelOpenAds::Update() {
    if (!isRunning) return;
    timer += engine::Time::deltaTime();
    // The clamp covers the last frame, which may overshoot. With a duration of 5, a timer of 2
    // fills 0.4 and 5.1 fills 1.
    if (auto* s = slider.get()) s->SetFillAmount(std::clamp(timer / duration, 0.0f, 1.0f));
    if (timer >= duration) {
        if (auto* s = slider.get()) s->SetFillAmount(1);
        isRunning = false;
        HidePopup();
    }
}

void PanelOpenAds::OnAppOpenLoaded(AdType kind) {
    if (kind != AdType::AppOpen) return;
    engine::Log::Info("App Open Ad loaded successfully");
    // An ad that loads after the overlay has ended must not pop up over the game.
    if (!isRunning) return;
    if (auto* ads = AdManager::Instance()) ads->ShowAd(AdType::AppOpen, "");
}

void PanelOpenAds::OnAppOpenLoadFailed(AdType kind, const engine::AdError&) {
    if (kind != AdType::AppOpen || !isRunning) return;
    ++failLoadAdsCount;
    engine::Log::Error("App Open Ad failed to load.Count: " + std::to_string(failLoadAdsCount));
    // The first two failures leave the bar running, so a later load can still show its ad.
    // HidePopup sets the count back to 0.
    if (failLoadAdsCount >= 3) HidePopup();
}

void PanelOpenAds::OnCloseAppOpen(AdType kind) {
    if (kind == AdType::AppOpen) HidePopup();
}

void PanelOpenAds::HidePopup() {
    engine::Log::Info("HidePopup called");
    failLoadAdsCount = 0;
    // Stops the bar at once, so Update and the load handlers are idle while the popup is still
    // visible: it waits 2 s, then shrinks for 0.3 s.
    ResetSlider();
    popupTween.Hide(panelContent.get(), 0.3f, 2.0f);
}

}  // namespace vd
