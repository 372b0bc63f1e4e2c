/*
 * Lets one component serve as both the HUD and the career gauge, so a caller holding either
 * interface reaches the same object. The manager behind it is looked up on demand, which is why
 * the calls may come before it exists and simply have no effect. The exceptions are some calls
 * with actions, which may run them before returning. A count-down binds the timer to this object
 * until it completes, is stopped or the object is destroyed.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "race/controller/IRaceHud.h"

namespace vd {

class UIManager;

// The race controller's calls on the HUD facade: put beside a UIManager, it forwards each call
// to it, the count-down to its StartTimer and the career gauge to its CarrierMultiGauge.
class UIManagerRaceHud : public engine::Behaviour, public IRaceHud, public ICarrierGauge {
public:
    void Init() override;
    void SetGearboxUIController(bool automatic) override;
    void SetControllerMode(int mode) override;
    void FPSCounterEnabled(bool on) override;
    void SetGaugeMaxRPM(float maxRpm, float redLine, float gaugeMax) override;
    // Never null, even when the manager has no gauge; a missing gauge shows only in calls that do
    // nothing.
    ICarrierGauge* CarrierMultiGauge() override { return this; }
    void SetExteriorGaugesEnabled(bool on) override;
    void SetCarrierGaugesEnabled(bool on) override;
    float StartTimerInterval() const override;
    // The action runs at most once per call, and not at all if the count-down is stopped or
    // restarted first.
    void RunStartTimer(Action onCompleted) override;
    void StopStartTimer() override;
    void ShowGamePlayMenu(bool withLowerButtons) override;
    void HideGamePlayMenu(bool withLowerButtons) override;
    void Reset() override;
    void HandleLastSecond(int seconds, float clock) override;
    void Overtake(int side, const std::string& text, int combo,
                  const engine::Ref<ZorvTimer>& comboTimer) override;
    void SetAcceleration(const engine::Vector3& a) override;
    void SetAcceleration2(const engine::Vector3& a) override;
    void PlayButtonSound() override;
    void ShowPauseMenu() override;
    void HidePauseMenu(bool hideBackground) override;
    void OnPauseResumeButtonCliced() override;
    void ShowCrackedScreen(bool blood) override;
    void HideCrackedScreen(float duration) override;
    void ShowBackGround(float duration, float delay, Action onShown) override;
    void HideBackGround() override;
    void ShowBuyNitroMenu(float timeout, Action accept, Action onTimeout) override;
    void HideBuyNitroMenu(float duration, float delay) override;
    bool IsBuyNitroMenuOpen() const override;
    void ShowExtraLifeMenu(float timeout, Action accept, Action reject, Action onTimeout) override;
    bool IsExtraLifeMenuOpen() const override;
    void RejectExtraLifeMenu() override;
    void ShowGameOverContinueMenu(float timeout, int cost, bool videoAvailable, bool notEnoughGold,
                                  Action accept, Action reject, Action watchVideo,
                                  Action onTimeout) override;
    bool IsGameOverContinueMenuOpen() const override;
    void RejectOverContinueMenu() override;
    void ShowGameOverMenu(bool watchVideoButton, bool entryEffect, Action onShown) override;
    void HideGameOverWatchVideoButton() override;
    void DuplicateGameOverEarnings() override;
    void ShowCarrierModeBonusMenu(const std::string& text, float duration, float delay) override;

    // From here to UpdateMultiplayerRace the calls belong to the career gauge and go to the
    // manager's CarrierMultiGauge.
    void SetGaugeMode(bool multiplayer, int levelType, const std::string& raceInfo,
                      const std::string& vehicle, int distance, int time, int count) override;
    void UpdateCheckpointRace(int distance, int toNext, float clock) override;
    void UpdateTimeRace(int remaining, float clock) override;
    void UpdateOvertakeRace(int remaining, float clock) override;
    void UpdatePointBasedRace(int remaining, float clock) override;
    void AddTime(float duration, float delay, int seconds) override;
    void UpdateMultiplayerRace(float playerMeters, float playerX, float opponentMeters, float opponentX) override;
    // May be null, and the caller does not own the result.
    UIMultiplayerStartMenu* MultiplayerStartMenu() override;
    void SetRaceAgainState(bool enabled) override;
    void SetPlayerStatus(const std::string& text) override;
    void SetOpponentStatus(const std::string& text) override;

    void OnDestroy() override;

private:
    // Const so that queries such as IsExtraLifeMenuOpen can use it; it may return null.
    UIManager* Ui() const;
    void DropCountDownHandler();

    // Mutable because the const Ui() fills it on first use.
    mutable engine::Ref<UIManager> mUIManager;
    // Identifies the handler on the timer's OnComplete; 0 means none is subscribed.
    int mCountDownToken = 0;
};

}  // namespace vd
