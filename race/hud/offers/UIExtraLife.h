#pragma once

#include <functional>
#include <optional>

#include "core/sound/IMenuSoundInterface.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "race/hud/offers/OfferTimeout.h"

namespace vd {

// The extra life after the first crash of an endless race: slides in from above and lapses
// T = time-out + 0.18 s later; only the first answer acts.
class UIExtraLife : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    struct Config {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.0f;
    };

    engine::Ref<engine::ui::UIWidget> ExtraLifeWidget;
    engine::Ref<engine::ui::UIBasicSprite> TimeOutAnimationSprite;

    void Start() override;

    void ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut);
    void HideExtraLifeMenu(float duration, float delay, Action onComplete);
    void HideExtraLifeMenu(Action onComplete) {
        HideExtraLifeMenu(Config::MenuTranstitionTime, Config::MenuDelayTime, std::move(onComplete));
    }
    void OnAcceptButtonClicked();
    void OnRejectButtonClicked();
    bool IsActive() const { return ExtraLifeWidget && ExtraLifeWidget->gameObject()->activeSelf(); }

    void SetSoundInterface(engine::Ref<IMenuSoundInterface> sound) { mSound = std::move(sound); }
    IMenuSoundInterface* SoundInterface() const { return mSound.get(); }

private:
    void Press(Action& chosen);

    Action mOnAccept, mOnReject, mOnTimeOut;
    OfferTimeout mTimeOut;
    DelayedInvoke mPressHide;
    std::optional<PositionAnimatedEnable> mSlide;
    engine::Ref<IMenuSoundInterface> mSound;
};

// A panel's slide offset to just above the screen's top edge.
engine::Vector3 AboveTopEdge(const engine::ui::UIWidget* panel);

}  // namespace vd
