#pragma once

#include <functional>
#include <optional>

#include "core/sound/IMenuSoundInterface.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "race/hud/IHudServices.h"
#include "race/hud/offers/OfferTimeout.h"

namespace vd {

// The continue offer after a crash or a lapsed clock: pay gold, or (first continue, video
// ready) watch a video. It lapses on its own T = time-out + 0.18 s after showing; the first
// answer (a press or the time-out) is the only one that acts.
class UIGameOverContinue : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    struct Config {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.0f;
    };

    engine::Ref<engine::ui::UIWidget> GameOverContinueWidget, GameOverContinueVideoWidget;
    engine::Ref<engine::ui::UIBasicSprite> TimeOutAnimationSprite, TimeOutAnimationSpriteWatchVideo;
    engine::Ref<engine::ui::UILabel> CoinPriceLabel;

    void Start() override;

    void ShowGameOverContinueMenu(float timeOut, int coinCount, bool showVideoContinue, bool dontShowCoin,
                                  Action onAccept, Action onReject, Action onWatchVideo, Action onTimeOut);
    void HideGameOverContinueMenu(float duration, float delay, Action onComplete);
    void HideGameOverContinueMenu(Action onComplete) {
        HideGameOverContinueMenu(Config::MenuTranstitionTime, Config::MenuDelayTime, std::move(onComplete));
    }
    void OnAcceptButtonClicked();
    void OnRejectButtonClicked();
    void OnWatchVideoButtonClicked();
    bool IsActive() const;

    void SetSoundInterface(engine::Ref<IMenuSoundInterface> sound) { mSound = std::move(sound); }
    IMenuSoundInterface* SoundInterface() const { return mSound.get(); }
    void SetServices(engine::Ref<IHudServices> services) { mServices = std::move(services); }

private:
    void Press(Action& chosen);
    void Forget();

    Action mOnAccept, mOnReject, mOnWatchVideo, mOnTimeOut;
    OfferTimeout mTimeOut;
    DelayedInvoke mPressHide;
    std::optional<PositionAnimatedEnable> mGoldSlide, mVideoSlide;
    engine::Ref<IMenuSoundInterface> mSound;
    engine::Ref<IHudServices> mServices;
};

}  // namespace vd
