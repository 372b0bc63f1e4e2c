#pragma once

#include <functional>
#include <string>

#include "core/timers/ZorvTimer.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace vd {

// The HUD's career and multiplayer progress gauge, as the career goals feed it.
class ICarrierGauge {
public:
    virtual ~ICarrierGauge() = default;
    virtual void SetGaugeMode(bool multiplayer, int levelType, const std::string& raceInfo,
                              const std::string& vehicle, int distance, int time, int count) = 0;
    virtual void UpdateCheckpointRace(int distance, int toNext, float clock) = 0;
    virtual void UpdateTimeRace(int remaining, float clock) = 0;
    virtual void UpdateOvertakeRace(int remaining, float clock) = 0;
    virtual void UpdatePointBasedRace(int remaining, float clock) = 0;
    virtual void AddTime(float duration, float delay, int seconds) = 0;
    // The duel: (whole metres, world x) of both cars.
    virtual void UpdateMultiplayerRace(float playerMeters, float playerX, float opponentMeters, float opponentX) {
        (void)playerMeters, (void)playerX, (void)opponentMeters, (void)opponentX;
    }
};

class UIMultiplayerStartMenu;

// What the race controller asks of the HUD facade: gauges, menus, offers and effects. Offers
// act on their first answer only; a time-out runs its own action.
class IRaceHud {
public:
    using Action = std::function<void()>;
    virtual ~IRaceHud() = default;

    // Set-up.
    virtual void Init() = 0;
    virtual void SetGearboxUIController(bool automatic) = 0;
    virtual void SetControllerMode(int mode) = 0;
    virtual void FPSCounterEnabled(bool on) = 0;
    virtual void SetGaugeMaxRPM(float maxRpm, float redLine, float gaugeMax) = 0;
    virtual ICarrierGauge* CarrierMultiGauge() = 0;
    virtual void SetExteriorGaugesEnabled(bool on) = 0;
    virtual void SetCarrierGaugesEnabled(bool on) = 0;

    // The start count-down: 3.8 units at 1.4 units per real second.
    virtual float StartTimerInterval() const = 0;
    virtual void RunStartTimer(Action onCompleted) = 0;
    virtual void StopStartTimer() = 0;

    // Driving HUD.
    virtual void ShowGamePlayMenu(bool withLowerButtons) = 0;
    virtual void HideGamePlayMenu(bool withLowerButtons) = 0;
    virtual void Reset() = 0;
    virtual void HandleLastSecond(int seconds, float clock) = 0;
    // The combo timer drives the popup's bar; the controller owns it.
    virtual void Overtake(int side, const std::string& text, int combo,
                          const engine::Ref<ZorvTimer>& comboTimer) = 0;
    virtual void SetAcceleration(const engine::Vector3& a) = 0;
    virtual void SetAcceleration2(const engine::Vector3& a) = 0;
    virtual void PlayButtonSound() = 0;

    // Pause.
    virtual void ShowPauseMenu() = 0;
    // Without its background when a dialog or screen that keeps it follows.
    virtual void HidePauseMenu(bool hideBackground) = 0;
    virtual void OnPauseResumeButtonCliced() = 0;

    // Crash effects.
    virtual void ShowCrackedScreen(bool blood) = 0;
    virtual void HideCrackedScreen(float duration) = 0;
    virtual void ShowBackGround(float duration, float delay, Action onShown) = 0;
    virtual void HideBackGround() = 0;

    // Offers.
    virtual void ShowBuyNitroMenu(float timeout, Action accept, Action onTimeout) = 0;
    virtual void HideBuyNitroMenu(float duration, float delay) = 0;
    virtual bool IsBuyNitroMenuOpen() const = 0;
    virtual void ShowExtraLifeMenu(float timeout, Action accept, Action reject,
                                   Action onTimeout) = 0;
    virtual bool IsExtraLifeMenuOpen() const = 0;
    virtual void RejectExtraLifeMenu() = 0;
    virtual void ShowGameOverContinueMenu(float timeout, int cost, bool videoAvailable,
                                          bool notEnoughGold, Action accept, Action reject,
                                          Action watchVideo, Action onTimeout) = 0;
    virtual bool IsGameOverContinueMenuOpen() const = 0;
    virtual void RejectOverContinueMenu() = 0;

    // The end.
    virtual void ShowGameOverMenu(bool watchVideoButton, bool entryEffect, Action onShown) = 0;
    virtual void HideGameOverWatchVideoButton() = 0;
    virtual void DuplicateGameOverEarnings() = 0;
    // The career's gold bonus on the game-over screen: grows in over `duration` after `delay`.
    virtual void ShowCarrierModeBonusMenu(const std::string& text, float duration, float delay) = 0;

    // The duel: its lobby (none on a HUD without one) and the game-over screen's two players.
    virtual UIMultiplayerStartMenu* MultiplayerStartMenu() { return nullptr; }
    virtual void SetRaceAgainState(bool enabled) { (void)enabled; }
    virtual void SetPlayerStatus(const std::string& text) { (void)text; }
    virtual void SetOpponentStatus(const std::string& text) { (void)text; }
};

}  // namespace vd
