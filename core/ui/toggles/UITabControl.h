#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "core/sound/IMenuSoundInterface.h"
#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// Up to four tab panels that fold open and shut with a scale animation, and a marker that fades
// in over the active tab's button. Clicking the open tab closes it; clicking another first
// closes the open one, then opens the new one. Clicks during an animation are dropped.
class UITabControl : public engine::Behaviour {
public:
    struct Config {
        static inline float MenuTranstitionTime = 0.2f;
        static inline float MenuDelayTime = 0.0f;
    };

    std::vector<engine::Ref<engine::ui::UIWidget>> Widgets;
    std::vector<engine::Ref<engine::Transform>> ButtonTransforms;
    engine::Ref<engine::ui::UIWidget> CurrentActiveSprite;  // optional marker
    engine::Ref<engine::Transform> SoundController;         // optional

    void Start() override;

    void OnButton1Clicked() { Handle(0); }
    void OnButton2Clicked() { Handle(1); }
    void OnButton3Clicked() { Handle(2); }
    void OnButton4Clicked() { Handle(3); }

    // A tab counts as open once its show has completed.
    bool IsOpen(int index) const;

private:
    void Handle(int index);
    void Show(int index, std::function<void()> onComplete);
    void Hide(int index, std::function<void()> onComplete);
    void PlayButtonSound() const {
        if (mSound) mSound->PlayButtonSound();
    }

    std::vector<bool> mActiveWidgets;
    std::vector<ScaleAnimatedEnable> mScaleEnablers;
    std::optional<FadeAnimatedEnable> mMarkerEnabler;
    engine::Ref<IMenuSoundInterface> mSound;
};

}  // namespace vd
