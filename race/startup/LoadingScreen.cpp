/*
 * Starts the SDK and ad services, requests the scene at build index 1 with its activation held,
 * and fills a bar until that scene may take over. Start makes the request, and Update repeats it
 * while there is no operation. Update then adds frame time to mSliderValue and calls LoadNextScene
 * once the time or ad conditions hold. LoadNextScene can turn a call down, so Update goes on
 * calling it until isLoadNextScene is set.
 */
#include "race/startup/LoadingScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "race/startup/AdMobAutoTracker.h"
#include "services/ads/AdManager.h"
#include "services/startup/SDKManager.h"

namespace vd {

void LoadingScreen::Awake() {
    if (auto* sdk = SDKManager::Instance()) sdk->Init();
    if (auto* ads = AdManager::Instance()) {
        AdMobAutoTracker::Bind(*ads);
        // Bound to this screen: it ends with the scene.
        ads->OnAdLoaded.Subscribe(this, [this](AdUnitConfig::AdType type) { OnInterOpenLoaded(type); });
    }
    engine::Log::Info("Register value..............");
}

void LoadingScreen::Start() { RequestNextScene(); }

void LoadingScreen::RequestNextScene() {
    if (operation) return;
    engine::Log::Info("Calling LoadSceneAsync");
    operation = engine::SceneManager::LoadSceneAsync(engine::BuildList::NameOf(1));
    if (operation) operation->SetAllowSceneActivation(false);
}

void LoadingScreen::OnInterOpenLoaded(AdUnitConfig::AdType type) {
    if (type != AdUnitConfig::AdType::InterstitialOpen) return;
    isOpenAdsReady = true;
    engine::Log::Info(">>>>>>>>>>OnInterOpenLoaded<<<<<<<<<<<");
}

void LoadingScreen::ShowProgress() {
    // A maxWaitTime of zero or less counts as full, which avoids dividing by zero. With 10
    // seconds, a value of 2.5 gives 0.25 and the text "25%".
    const float fraction = maxWaitTime > 0 ? mSliderValue / maxWaitTime : 1.0f;
    if (auto* bar = progressBar.get()) bar->SetValue(fraction);
    if (auto* text = progressText.get()) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.0f%%", static_cast<double>(fraction * 100.0f));
        text->SetText(percent);
    }
}

void LoadingScreen::Update() {
    // A load refused at the start (another was pending) is asked for again.
    if (!operation) RequestNextScene();
    if (isLoadNextScene || !operation) return;
    if (mSliderValue >= maxWaitTime) {
        engine::Log::Info("LoadNextScene endtime............ ");
        LoadNextScene();
        return;
    }
    // The clamp lets the value land exactly on maxWaitTime, so the bar stops at 100% and the
    // timeout branch above takes over in the next frame.
    mSliderValue = std::min(mSliderValue + engine::Time::deltaTime(), maxWaitTime);
    ShowProgress();
    // An opening ad that never reaches the screen is not waited for: on as soon as the splash is ready.
    const AdManager* ads = AdManager::Instance();
    const bool openingShows = !ads || ads->Shows(AdUnitConfig::AdType::InterstitialOpen);
    if (!openingShows || (mSliderValue >= minWait && isOpenAdsReady)) LoadNextScene();
}

void LoadingScreen::LoadNextScene() {
    engine::Log::Info("Request LoadNextScene.........");
    // Below 0.9 progress the call returns with nothing changed and Update asks again next frame.
    // The isLoadNextScene test keeps the ad and the activation from being requested twice.
    if (isLoadNextScene || !operation || operation->progress() < 0.9f) return;
    engine::Log::Info(">>>>>>>>>> LoadNextScene.........");
    isLoadNextScene = true;
    mSliderValue = maxWaitTime;
    if (auto* bar = progressBar.get()) bar->SetValue(1.0f);
    if (auto* text = progressText.get()) text->SetText("100%");
    if (auto* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::InterstitialOpen, "");
    operation->SetAllowSceneActivation(true);
}

}  // namespace vd
