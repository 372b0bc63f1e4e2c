#pragma once

#include <string>
#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "race/controller/IRaceHud.h"

namespace vd {

// The race HUD without widgets: it keeps the count-down, the offers with their time-outs and
// the fades on real time, as the HUD facade does, and records what it was asked. It stands in
// for the HUD facade in headless races and tests. An offer can be answered through Answer, or
// at once by the standing answer set for its kind.
class HeadlessRaceHud : public engine::Behaviour, public IRaceHud, public ICarrierGauge {
public:
    enum class EAnswer { eNone, eAccept, eReject, eWatchVideo };
    enum class EOffer { eNone, eBuyNitro, eExtraLife, eContinue };

    // Standing answers, given the moment an offer opens (eNone: wait for Answer or time-out).
    EAnswer ExtraLifeAnswer = EAnswer::eNone;
    EAnswer ContinueAnswer = EAnswer::eNone;
    EAnswer BuyNitroAnswer = EAnswer::eNone;

    // What was asked, one line a call of note ("ShowGameOverContinueMenu 3 video").
    std::vector<std::string> Calls;
    EOffer OpenOffer() const { return mOffer; }
    int LastContinueCost() const { return mContinueCost; }
    bool LastContinueVideoShown() const { return mContinueVideo; }
    bool LastContinueGoldHidden() const { return mContinueGoldHidden; }
    bool PauseMenuShown() const { return mPauseMenu; }
    bool GameOverMenuShown() const { return mGameOverMenu; }
    bool GamePlayMenuShown() const { return mGamePlayMenu; }
    bool StartTimerRunning() const { return mCounting; }
    // Answers the open offer; false when none is open or the answer does not fit it.
    bool Answer(EAnswer answer);

    // IRaceHud
    void Init() override { Calls.push_back("Init"); }
    void SetGearboxUIController(bool) override {}
    void SetControllerMode(int) override {}
    void FPSCounterEnabled(bool) override {}
    void SetGaugeMaxRPM(float, float, float) override {}
    ICarrierGauge* CarrierMultiGauge() override { return this; }
    void SetExteriorGaugesEnabled(bool) override {}
    void SetCarrierGaugesEnabled(bool) override {}
    float StartTimerInterval() const override { return kStartTimerInterval; }
    void RunStartTimer(Action onCompleted) override;
    void StopStartTimer() override;
    void ShowGamePlayMenu(bool) override { mGamePlayMenu = true; }
    void HideGamePlayMenu(bool) override { mGamePlayMenu = false; }
    void Reset() override {}
    void HandleLastSecond(int, float) override {}
    void Overtake(int side, const std::string& text, int combo,
                  const engine::Ref<ZorvTimer>& comboTimer) override;
    void SetAcceleration(const engine::Vector3&) override {}
    void SetAcceleration2(const engine::Vector3&) override {}
    void PlayButtonSound() override {}
    void ShowPauseMenu() override;
    void HidePauseMenu(bool) override { mPauseMenu = false; }
    void OnPauseResumeButtonCliced() override { mPauseMenu = false; }
    void ShowCrackedScreen(bool blood) override;
    void HideCrackedScreen(float) override {}
    void ShowBackGround(float duration, float delay, Action onShown) override;
    void HideBackGround() override {}
    void ShowBuyNitroMenu(float timeout, Action accept, Action onTimeout) override;
    void HideBuyNitroMenu(float duration, float delay) override;
    bool IsBuyNitroMenuOpen() const override { return mOffer == EOffer::eBuyNitro; }
    void ShowExtraLifeMenu(float timeout, Action accept, Action reject, Action onTimeout) override;
    bool IsExtraLifeMenuOpen() const override { return mOffer == EOffer::eExtraLife; }
    void RejectExtraLifeMenu() override;
    void ShowGameOverContinueMenu(float timeout, int cost, bool videoAvailable, bool notEnoughGold,
                                  Action accept, Action reject, Action watchVideo,
                                  Action onTimeout) override;
    bool IsGameOverContinueMenuOpen() const override { return mOffer == EOffer::eContinue; }
    void RejectOverContinueMenu() override;
    void ShowGameOverMenu(bool watchVideoButton, bool entryEffect, Action onShown) override;
    void HideGameOverWatchVideoButton() override {
        Calls.push_back("HideGameOverWatchVideoButton");
    }
    void DuplicateGameOverEarnings() override { Calls.push_back("DuplicateGameOverEarnings"); }
    void ShowCarrierModeBonusMenu(const std::string& text, float, float) override;

    // ICarrierGauge
    void SetGaugeMode(bool, int, const std::string&, const std::string&, int, int, int) override {}
    void UpdateCheckpointRace(int, int, float) override {}
    void UpdateTimeRace(int, float) override {}
    void UpdateOvertakeRace(int, float) override {}
    void UpdatePointBasedRace(int, float) override {}
    void AddTime(float, float, int seconds) override;

    static constexpr float kStartTimerInterval = 3.8f;
    static constexpr float kStartTimerSpeed = 1.4f;  // units per real second

private:
    void Open(EOffer offer, float timeout, Action onTimeout);
    void Close();
    // The offer's actions run once, after it has closed.
    void Run(Action action);

    EOffer mOffer = EOffer::eNone;
    Action mAccept, mReject, mWatchVideo;
    DelayedInvoke mOfferTimeout;
    DelayedInvoke mCountDown;
    int mContinueCost = 0;
    bool mContinueVideo = false, mContinueGoldHidden = false;
    bool mPauseMenu = false, mGameOverMenu = false, mGamePlayMenu = false, mCounting = false;
};

}  // namespace vd
