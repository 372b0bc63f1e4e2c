#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/CoroutineThread.h"
#include "core/timers/DelayedInvoke.h"
#include "core/timers/ZorvTimer.h"
#include "core/ui/enablers/ScaleAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The lobby of a one-against-one race: both players with their cars and records, nitro for
// gold, the ready button with its time-out (the player is made ready 6.33 s after it opens),
// the quit button (free from 16.33 s on, else with the penalty) and the start count-down once
// both are ready. Every time here is real time, so the lobby counts while the race is held.
class UIMultiplayerStartMenu : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    struct Conf {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.0f;
        static constexpr float ReadyTimeOut = 6.0f;
        static constexpr float QuitTimeOut = 16.0f;
    };
    static constexpr float kArmDelay = 0.33f;
    static constexpr float kDrainExtra = 2.3f;

    engine::Ref<engine::ui::UIWidget> MainWidget;
    engine::Ref<engine::ui::UIBasicSprite> ReadyTimeOutSprite, QuitTimeOutSprite;
    engine::Ref<engine::GameObject> FreeToQuitWidget, PenaltyQuitWidget;
    engine::Ref<engine::GameObject> ReadyButton, BuyNitroButton;
    engine::Ref<engine::ui::UILabel> PlayerReadyLabel, OpponentReadyLabel;
    engine::Ref<engine::ui::UIWidget> PlayerNitroSprite, OpponentNitroSprite;
    engine::Ref<engine::ui::UILabel> PlayerLabel, OpponentLabel;
    engine::Ref<engine::ui::UITexture> PlayerAvatar, OpponentAvatar;
    engine::Ref<engine::ui::UILabel> PlayerPerformanceRating, OpponentPerformanceRating;
    engine::Ref<engine::ui::UILabel> PlayerMultiplayerRaceWins, OpponentMultiplayerRaceWins;
    engine::Ref<engine::ui::UILabel> PlayerDriverScore, OpponentDriverScore;
    engine::Ref<engine::ui::UISprite> PlayerVehicleSprite, OpponentVehicleSprite;
    engine::Ref<engine::ui::UILabel> StartingLabel;
    engine::Ref<IMenuSoundInterface> mSound;

    void Start() override;

    // Opens the lobby; only the first call for this panel acts.
    void Show(Action onBuyNitro, Action onReady, std::function<void(bool)> onQuit, Action tick);
    void Hide() { Hide(Conf::MenuTranstitionTime, Conf::MenuDelayTime); }
    void Hide(float duration, float delay);
    void SetPlayerNitro(bool enabled, bool enoughGold);
    void SetOpponentNitro(bool enabled);
    void SetPlayerState(bool ready);
    void SetOpponentState(bool ready);
    void SetFreeQuitState(bool freeQuit);
    void SetStartingRaceState(bool enabled, Action onStartRace);
    void SetStartinLabelValue(int value);
    void SetSoundInterface(engine::Ref<IMenuSoundInterface> sound) { mSound = std::move(sound); }

    void OnReadyButtonClicked();
    void OnQuitButtonClicked();
    void OnBuyNitroButtonClicked();

    bool Showed() const { return mShowed; }
    bool FreeQuit() const { return mQuitTimeOut; }
    bool Counting() const { return mStartTimer.IsRunning(); }
    bool IsOpen() const { return MainWidget && MainWidget->gameObject()->activeSelf(); }

private:
    void EnsureStarted();
    void PlaySound();
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

    std::optional<ScaleAnimatedEnable> mMainWidgetAE;
    Action mOnBuyNitro, mOnReady, mOnStartRace;
    std::function<void(bool)> mOnQuit;
    CoroutineThread mReadyTimeOutAnimation, mQuitTimeOutAnimation, mTickWhileOpen;
    DelayedInvoke mReadyTimeOutDelayedInvoke, mQuitTimeOutDelayedInvoke;
    DelayedInvoke mArm;
    ZorvTimer mStartTimer{4.0f, "StartMultiplayerRaceTimer", 1.1f, true};
    int mExpiryToken = 0, mSubTickToken = 0;
    bool mSubscribed = false;
    bool mStarted = false;
    bool mShowed = false;
    bool mQuitTimeOut = false;
};

}  // namespace vd
