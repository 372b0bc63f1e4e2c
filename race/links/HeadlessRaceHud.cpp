/*
 * Each offer stores its actions in three shared slots, arms one time-out through Open, and ends
 * through Answer, the time-out or Close. Only one offer is open at a time, and mOffer names it, so
 * opening another replaces the first without running any of its actions. Close comes before the
 * chosen action, which lets that action open the next offer. The count-down has its own timer and
 * does not touch the offers.
 */
#include "race/links/HeadlessRaceHud.h"

#include <utility>

namespace vd {

void HeadlessRaceHud::RunStartTimer(Action onCompleted) {
    // A second call replaces the first count-down, whose callback then never runs. The wait is 3.8
    // / 1.4, about 2.7 s.
    mCountDown.Cancel();
    mCounting = true;
    Calls.push_back("RunStartTimer");
    mCountDown.InvokeLater(this, kStartTimerInterval / kStartTimerSpeed,
                           [this, done = std::move(onCompleted)] {
                               // Cleared first, so the callback already sees StartTimerRunning as
                               // false.
                               mCounting = false;
                               if (done) done();
                           });
}

void HeadlessRaceHud::StopStartTimer() {
    mCountDown.Cancel();
    mCounting = false;
}

void HeadlessRaceHud::Overtake(int side, const std::string& text, int combo,
                               const engine::Ref<ZorvTimer>&) {
    Calls.push_back("Overtake " + std::to_string(side) + " " + text + " " + std::to_string(combo));
}

void HeadlessRaceHud::ShowPauseMenu() {
    mPauseMenu = true;
    Calls.push_back("ShowPauseMenu");
}

void HeadlessRaceHud::ShowCrackedScreen(bool blood) {
    Calls.push_back(blood ? "ShowCrackedScreen blood" : "ShowCrackedScreen");
}

void HeadlessRaceHud::ShowBackGround(float duration, float delay, Action onShown) {
    // A new instance for each call, so overlapping fades do not share one timer. A duration of 0.5
    // s with a delay of 0.2 s calls back after 0.7 s.
    DelayedInvoke::GetNewInstance().InvokeLater(this, duration + delay, std::move(onShown));
}

void HeadlessRaceHud::ShowBuyNitroMenu(float timeout, Action accept, Action onTimeout) {
    Calls.push_back("ShowBuyNitroMenu");
    mAccept = std::move(accept);
    mReject = nullptr;
    mWatchVideo = nullptr;
    Open(EOffer::eBuyNitro, timeout, std::move(onTimeout));
    // Answer refuses while no offer is open, so the standing answer comes after Open. Its action
    // runs before this method returns.
    if (BuyNitroAnswer != EAnswer::eNone) Answer(BuyNitroAnswer);
}

void HeadlessRaceHud::HideBuyNitroMenu(float, float) {
    // Closes without running the accept or the time-out action, and leaves an offer of another
    // kind open.
    if (mOffer == EOffer::eBuyNitro) Close();
}

void HeadlessRaceHud::ShowExtraLifeMenu(float timeout, Action accept, Action reject,
                                        Action onTimeout) {
    Calls.push_back("ShowExtraLifeMenu");
    mAccept = std::move(accept);
    mReject = std::move(reject);
    mWatchVideo = nullptr;
    Open(EOffer::eExtraLife, timeout, std::move(onTimeout));
    if (ExtraLifeAnswer != EAnswer::eNone) Answer(ExtraLifeAnswer);
}

void HeadlessRaceHud::RejectExtraLifeMenu() {
    if (mOffer == EOffer::eExtraLife) Answer(EAnswer::eReject);
}

void HeadlessRaceHud::ShowGameOverContinueMenu(float timeout, int cost, bool videoAvailable,
                                               bool notEnoughGold, Action accept, Action reject,
                                               Action watchVideo, Action onTimeout) {
    mContinueCost = cost;
    // The video choice only on the first offer; the gold choice only to a player who can pay.
    mContinueVideo = videoAvailable && cost == 1;
    mContinueGoldHidden = notEnoughGold;
    Calls.push_back("ShowGameOverContinueMenu " + std::to_string(cost) +
                    (mContinueVideo ? " video" : "") + (notEnoughGold ? " nogold" : ""));
    // With too little gold an accept finds no action, so Answer returns false and the offer stays
    // open.
    mAccept = notEnoughGold ? nullptr : std::move(accept);
    mReject = std::move(reject);
    mWatchVideo = mContinueVideo ? std::move(watchVideo) : nullptr;
    Open(EOffer::eContinue, timeout, std::move(onTimeout));
    if (ContinueAnswer != EAnswer::eNone) Answer(ContinueAnswer);
}

void HeadlessRaceHud::RejectOverContinueMenu() {
    if (mOffer == EOffer::eContinue) Answer(EAnswer::eReject);
}

bool HeadlessRaceHud::Answer(EAnswer answer) {
    if (mOffer == EOffer::eNone) return false;
    Action action;
    switch (answer) {
        case EAnswer::eAccept:
            action = mAccept;
            break;
        case EAnswer::eReject:
            action = mReject;
            break;
        case EAnswer::eWatchVideo:
            action = mWatchVideo;
            break;
        case EAnswer::eNone:
            break;
    }
    // An empty action means the choice does not fit the offer. Buy nitro takes no reject action,
    // so there a reject just closes it.
    if (!action && !(answer == EAnswer::eReject && mOffer == EOffer::eBuyNitro)) return false;
    Close();
    Run(std::move(action));
    return true;
}

void HeadlessRaceHud::ShowGameOverMenu(bool watchVideoButton, bool entryEffect, Action onShown) {
    mGameOverMenu = true;
    Calls.push_back(std::string("ShowGameOverMenu") + (watchVideoButton ? " video" : "") +
                    (entryEffect ? " effect" : ""));
    Run(std::move(onShown));
}

void HeadlessRaceHud::ShowCarrierModeBonusMenu(const std::string& text, float, float) {
    Calls.push_back("ShowCarrierModeBonusMenu " + text);
}

void HeadlessRaceHud::AddTime(float, float, int seconds) {
    Calls.push_back("AddTime " + std::to_string(seconds));
}

void HeadlessRaceHud::Open(EOffer offer, float timeout, Action onTimeout) {
    mOfferTimeout.Cancel();
    mOffer = offer;
    mOfferTimeout.InvokeLater(this, timeout, [this, offer, onTimeout = std::move(onTimeout)] {
        // A time-out armed for one kind of offer must not close another.
        if (mOffer != offer) return;
        Close();
        Run(onTimeout);
    });
}

void HeadlessRaceHud::Close() {
    mOfferTimeout.Cancel();
    mOffer = EOffer::eNone;
}

void HeadlessRaceHud::Run(Action action) {
    if (action) action();
}

}  // namespace vd
