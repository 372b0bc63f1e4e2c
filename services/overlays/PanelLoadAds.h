#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "services/ads/AdUnitConfig.h"

namespace vd {

// The break panel: a medium rectangle under an interstitial, with a close button that counts
// down from GameConfig::CountDownTime before it can be pressed ("Close"). Its count-down steps
// every second of game time, shown or not. One instance lives across scene loads.
class PanelLoadAds : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::UILabel> txtCountDown;
    engine::Ref<engine::ui::UIButton> btnCountDown;
    int TimeRemain = 0;

    static PanelLoadAds* Instance() { return sInstance.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Nothing unless the cooldown has passed and an interstitial is loaded.
    void ShowPanel();
    void ClosePanel();
    void OnAdLoaded(AdUnitConfig::AdType kind);
    // The repeating step of the count-down.
    void CountDownTime();
    bool IsShown() const;

private:
    engine::Routine Repeat();
    static inline engine::Ref<PanelLoadAds> sInstance;
    int mLoadedToken = 0;
    bool mListening = false;
};

}  // namespace vd
