#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/controls/UIButton.h"

namespace vd {

// The full-screen panel around the native overlay ad, shown after an interstitial (or in place
// of a missing one). It closes by its button or by itself 15 s of real time after each show;
// every show starts its own timer, so an earlier show's timer may close a later one. One
// instance lives across scene loads.
class FullScreenNativeAd : public engine::Behaviour {
public:
    static constexpr float kAutoCloseSeconds = 15.0f;

    engine::Ref<engine::ui::UIButton> closeButton;
    engine::Ref<engine::GameObject> panel;
    bool isShow = false;

    // The live panel, or none.
    static FullScreenNativeAd* Instance() { return sInstance.get(); }

    void Awake() override;
    void Start() override;

    void ShowFullScreenAd();
    void CloseAd();

private:
    engine::Routine AutoClose();
    static inline engine::Ref<FullScreenNativeAd> sInstance;
};

}  // namespace vd
