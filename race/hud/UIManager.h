/*
 * Declares the single object through which the race drives its HUD. The public references name the
 * scene parts and need to be filled before Start or the first animated call, whichever comes
 * first, because the private animators are built once from them and do not notice later
 * assignments. Many show and hide methods have a short form with default timing and a full form
 * taking duration and delay. State is small: the sound and service interfaces, the animators and
 * the time-warning flag.
 */
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/ZorvTimer.h"
#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "race/hud/IHudFacade.h"
#include "race/hud/IHudServices.h"
#include "race/hud/gauges/RPMMeterCircular.h"
#include "race/hud/popups/StartTimer.h"
#include "race/hud/offers/UIBuyNitro.h"
#include "race/hud/gauges/UICarrierMultiplayerGauge.h"
#include "race/hud/controls/UIControllerManager.h"
#include "race/hud/offers/UIExtraLife.h"
#include "race/hud/offers/UIGameOverContinue.h"
#include "race/hud/offers/UIGameOverManager.h"
#include "race/hud/popups/UIOvertake.h"
#include "race/hud/popups/UIOvertakeCombo.h"
#include "race/startup/UILoadingScene.h"

namespace vd {

// The race HUD's facade: the race controller shows and hides every part of the in-race screen
// through it (gauge panels sliding off the screen edges, driving buttons, progress gauge, pause
// menu, background, crash overlays, the end-of-race offers and the game-over screen), and it
// runs the last-seconds warning of the time label. All its animations run on real time, so they
// go on while the race is paused.
class UIManager : public engine::Behaviour, public IHudFacade {
public:
    using Action = std::function<void()>;
    using Widget = engine::Ref<engine::ui::UIWidget>;
    // Timing used by the short overloads; with a zero delay their animations start at once.
    struct Conf {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.0f;
    };

    // Searched for an IMenuSoundInterface in Start only, so assigning it later has no effect on
    // the sounds.
    engine::Ref<engine::GameObject> SoundControllerObject;
    engine::Ref<engine::GameObject> ExterriorGauges, InterriorGauges;
    engine::Ref<RPMMeterCircular> ExterriorRPMMeter, InterriorRPMMeter;
    engine::Ref<UIControllerManager> ControllerManager;
    // Their anchored positions and widths decide how far each panel slides to leave the screen.
    Widget LeftGauges, RightGauges;
    Widget DownButtonsWidget, SelectorButtonWidget, N2OButtonWidget;
    Widget FPSMeterWidget;
    // Two groups placed and scaled separately by SetAcceleration and SetAcceleration2; empty
    // entries are skipped.
    std::vector<engine::Ref<engine::GameObject>> AcceleratedUIs1, AcceleratedUIs2;
    // Init chooses which of these are visible from the race mode.
    Widget TimeWidget, DistanceWidget, ScoreWidget;
    engine::Ref<vd::StartTimer> StartTimer;
    Widget PauseMenu;
    // Active only in multiplayer races; updated whenever the pause menu opens.
    engine::Ref<engine::GameObject> AbandonRaceButton;
    // Shared backdrop. The extra-life, continue and game-over screens do not open unless its
    // animator has a Rect().
    Widget BGSprite;
    Widget CrackedTexture, BloodScreenTexture;
    engine::Ref<UIGameOverManager> mGameOverManager;
    engine::Ref<UIGameOverContinue> mGameOverContinue;
    engine::Ref<UIExtraLife> mExtraLifeMenu;
    engine::Ref<UIBuyNitro> mButNitroMenu;
    engine::Ref<UIOvertake> mOvertake;
    engine::Ref<UIOvertakeCombo> mOvertakeCombo;
    // Shown with the race HUD in carrier and multiplayer modes only, but hidden in all modes.
    engine::Ref<UICarrierMultiplayerGauge> CarrierMultiGauge;
    // The overlay that shows the progress of the load that leaves the race.
    engine::Ref<UILoadingScene> LoadingScene;
    // Both labels take the same warning colours; either may be empty.
    engine::Ref<engine::ui::UILabel> TimeLabel, TimeLabelPF;
    // Start gives the sound player to its UIMultiplayerStartMenu, or switches the object off if it
    // has none.
    engine::Ref<engine::GameObject> MultiplayerStartMenu;

    void Start() override;

    // The race's outside services (ads, analytics); handed on to the screens that use them.
    void SetServices(engine::Ref<IHudServices> services);
    // The environment's smoothed sound level, the ticking's volume (1 when unset).
    void SetSoundLevelSource(std::function<float()> level) { mSoundLevel = std::move(level); }

    // Set-up and layout.
    void Init();
    void SetControllerMode(int controllerMode);
    void SetGearboxUIController(bool automatic);
    void FPSCounterEnabled(bool enabled);
    // gaugeMaxRPM goes to the outside meter only; the cockpit meter takes maxRPM and redLineRPM.
    void SetGaugeMaxRPM(float maxRPM, float redLineRPM, float gaugeMaxRPM);
    void SetExterriorGaugesActive(bool exterior);
    void SetRightCarrierGaugesActive(bool right);
    void SetAcceleration(float x, float y, float z);
    void SetAcceleration2(float x, float y, float z);
    void Reset();

    // Race HUD.
    void ShowGamePlayMenu(bool includeButtons, Action onComplete);
    // onComplete follows the right gauge panel, with or without the buttons.
    void ShowGamePlayMenu(bool includeButtons, float duration, float delay, Action onComplete);
    void HideGamePlayMenu(bool includeButtons, Action onComplete);
    // Without the buttons onComplete is never called.
    void HideGamePlayMenu(bool includeButtons, float duration, float delay, Action onComplete);
    // side: 1 right, -1 left.
    void Overtake(int side, std::string_view text, int combo, const engine::Ref<ZorvTimer>& comboTimer);
    // Meant to be called repeatedly as time runs down: each call refreshes the ticking, while the
    // labels change only when the warning starts or ends.
    void HandleLastSecond(float threshold, float remaining);
    void ShowCrackedScreen(bool withBlood, Action onComplete);
    // When the player's setting shows blood, onComplete waits for that overlay as well.
    void ShowCrackedScreen(float duration, float delay, bool withBlood, Action onComplete);
    void HideCrackedScreen(Action onComplete);
    void HideCrackedScreen(float duration, float delay, Action onComplete);
    void ShowBackGround(Action onComplete);
    void ShowBackGround(float duration, float delay, Action onComplete);
    void HideBackGround(Action onComplete);
    void HideBackGround(float duration, float delay, Action onComplete);

    // Pause menu.
    void ShowPauseMenu(Action onComplete);
    void ShowPauseMenu(float duration, float delay, Action onComplete);
    void HidePauseMenu(Action onComplete, bool hideBackground);
    void HidePauseMenu(float duration, float delay, Action onComplete, bool hideBackground);
    void OnPauseButtonClicked() override;
    void OnPauseResumeButtonCliced() override;
    void OnPauseMainMenuButtonClicked();
    void OnPauseSettingsButtonClicked();

    // End of race.
    void ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut);
    // onAccept runs before the background begins to fade out; after the other three outcomes the
    // caller has to hide it, for example with HideGameOverContinueMenu.
    void ShowGameOverContinueMenu(float timeOut, int coinCost, bool videoOffered, bool hideCoinOption,
                                  Action onAccept, Action onReject, Action onWatchVideo, Action onTimeOut);
    void ShowBuyNitroMenu(float timeOut, Action onAccept, Action onTimeOut);
    void HideBuyNitroMenu(Action onComplete);
    void HideBuyNitroMenu(float duration, float delay, Action onComplete);
    void HideGameOverContinueMenu(float duration, float delay, Action onComplete);
    void HideExtraLifeMenu(float duration, float delay, Action onComplete);
    // These three queries answer false when the dialog is not assigned.
    bool IsBuyNitroActive() const;
    bool IsExtraLifeActive() const;
    bool IsGameOverContinueActive() const;
    void RejectExtraLifeMenu();
    void RejectOverContinueMenu();
    // onComplete is passed to the game-over screen, which opens only after the background has
    // faded in.
    void ShowGameOverMenu(bool showWatchVideoButton, bool withEffect, Action onComplete);
    void HideGameOverMenu(Action onComplete);
    void HideGameOverMenu(float duration, float delay, Action onComplete);
    void OnGameOverMainMenuButtonClicked();
    void OnGameOverRestartButtonClicked();
    void OnGameOverWatchVideoButtonClicked();
    void ShowCarrierModeBonusMenu(std::string_view bonus, float duration, float delay);
    void DuplicateGameOverEarnings();
    void HideGameOverWatchVideoButton();

    // Sounds; silent without a sound player.
    void PlayButtonSound();
    void PlayCashSound(float seconds);
    void PlayGoldSound(float seconds);

    // True from the call that began the warning until a call finds the remaining time at or above
    // the threshold.
    bool TimeWarningOn() const { return mChangeTimeLabelColorFlag; }

private:
    // Has to run before any animator is dereferenced; repeated calls return at once.
    void BuildEnablers();
    void ShowMREC();
    void HideMREC();
    static void SetOn(const Widget& w, bool on);

    // Null until Start finds a player.
    engine::Ref<IMenuSoundInterface> mSound;
    // Null until SetServices is called; ad requests made before then are dropped, not queued.
    engine::Ref<IHudServices> mServices;
    std::function<float()> mSoundLevel;
    // The warning state last painted on the labels, kept so that they are recoloured only on a
    // change.
    bool mChangeTimeLabelColorFlag = false;
    // Never cleared, so one set of animators serves for the HUD's whole life.
    bool mBuilt = false;
    // Optional because they can be built only once the widget references and the root's size are
    // known, which is after construction.
    std::optional<FadeAnimatedEnable> mBG, mCracked, mBlood;
    std::optional<PositionAnimatedEnable> mPause, mLeft, mRight, mDown, mSelector, mN2O;
};

}  // namespace vd
