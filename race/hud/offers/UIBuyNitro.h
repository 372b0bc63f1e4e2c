/*
 * Declares an offer panel that can be accepted or left to lapse, with its slide, its timer and the
 * two actions waiting for an answer.
 */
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

// Nitro for gold during the start count-down, offered once per race scene; it lapses
// 0.33 s + T after showing, T = time-out + 0.18 s - 0.33 s.
class UIBuyNitro : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    struct Config {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.0f;
    };

    engine::Ref<engine::ui::UIWidget> BuyNitroWidget;
    engine::Ref<engine::ui::UIBasicSprite> TimeOutAnimationSprite;

    void Start() override;

    void ShowBuyNitroMenu(float timeOut, Action onAccept, Action onTimeOut);
    void HideBuyNitroMenu(float duration, float delay, Action onComplete);
    void HideBuyNitroMenu(Action onComplete) {
        HideBuyNitroMenu(Config::MenuTranstitionTime, Config::MenuDelayTime, std::move(onComplete));
    }
    void OnAcceptButtonClicked();
    // Reads the widget's own active flag, not mShowed, which stays true after the offer has
    // closed.
    bool IsActive() const { return BuyNitroWidget && BuyNitroWidget->gameObject()->activeSelf(); }

    void SetSoundInterface(engine::Ref<IMenuSoundInterface> sound) { mSound = std::move(sound); }
    IMenuSoundInterface* SoundInterface() const { return mSound.get(); }

private:
    // An empty mOnAccept means the offer is answered, lapsed or closing, and presses are then
    // ignored.
    Action mOnAccept, mOnTimeOut;
    OfferTimeout mTimeOut;
    DelayedInvoke mPressHide;
    // Built in Start, or by the first show or hide if that comes earlier, so BuyNitroWidget has to
    // be assigned by then.
    std::optional<PositionAnimatedEnable> mSlide;
    engine::Ref<IMenuSoundInterface> mSound;
    // Set by the first show and not cleared by the hide, which makes later shows return at once.
    bool mShowed = false;
};

}  // namespace vd
