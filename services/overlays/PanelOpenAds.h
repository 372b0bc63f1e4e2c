#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/ui/widgets/UISprite.h"
#include "services/overlays/PopupScale.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// The app-open overlay: when the game comes back to the foreground (past the interstitial
// cooldown, online) it shows an app-open ad, or loads one, under a progress bar that fills over
// `duration` seconds of game time and then hides the overlay; a close of the app-open ad or a
// third failed load hides it sooner.
class PanelOpenAds : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panelContent;
    // A filled sprite whose fill shows the progress.
    engine::Ref<engine::ui::UISprite> slider;
    float duration = 5.0f;
    float timer = 0;
    bool isRunning = false;
    int failLoadAdsCount = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnAppStateChanged(engine::ApplicationState state);
    void OnAppOpenLoaded(AdUnitConfig::AdType kind);
    void OnAppOpenLoadFailed(AdUnitConfig::AdType kind, const engine::AdError& error);
    void OnCloseAppOpen(AdUnitConfig::AdType kind);
    void ShowPopup();
    void HidePopup();
    void ResetSlider();
    void StartSlider();

private:
    PopupScale popupTween;
    int mTokens[4] = {0, 0, 0, 0};
    bool mListening = false;
};

}  // namespace vd
