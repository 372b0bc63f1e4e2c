/*
 * Offers a continue on up to two panels, gold and video, that share one time-out and one set of
 * actions. The first press or the lapse moves its action out, forgets the others and runs it, then
 * the hide closes both panels. A new show replaces the actions and restarts the clock.
 */
#include "race/hud/offers/UIGameOverContinue.h"

#include <string>

namespace vd {

void UIGameOverContinue::Start() {
    mGoldSlide.emplace(GameOverContinueWidget.get(), engine::Vector3{0, 0, 0});
    mVideoSlide.emplace(GameOverContinueVideoWidget.get(), engine::Vector3{0, 0, 0});
}

bool UIGameOverContinue::IsActive() const {
    auto on = [](const engine::Ref<engine::ui::UIWidget>& w) { return w && w->gameObject()->activeSelf(); };
    return on(GameOverContinueWidget) || on(GameOverContinueVideoWidget);
}

// Empty actions are the sign that the offer is over; Press tests for them.
void UIGameOverContinue::Forget() { mOnAccept = mOnReject = mOnWatchVideo = mOnTimeOut = nullptr; }

void UIGameOverContinue::ShowGameOverContinueMenu(float timeOut, int coinCount, bool showVideoContinue,
                                                  bool dontShowCoin, Action onAccept, Action onReject,
                                                  Action onWatchVideo, Action onTimeOut) {
    if (!mGoldSlide) Start();
    // Drops the hide left by an earlier press, which would otherwise close the offer that is
    // opening now.
    mPressHide.Cancel();
    mOnAccept = std::move(onAccept);
    mOnReject = std::move(onReject);
    mOnWatchVideo = std::move(onWatchVideo);
    mOnTimeOut = std::move(onTimeOut);
    const float T = timeOut + Config::MenuTranstitionTime;
    if (auto* price = CoinPriceLabel.get()) price->SetText(std::to_string(coinCount));
    if (!dontShowCoin) mGoldSlide->Show(Config::MenuTranstitionTime, 0.0f, {}, {}, 1);
    // The video panel needs a price of exactly 1 and a video on offer, and follows the gold panel
    // by 0.3 s.
    if (coinCount == 1 && showVideoContinue) mVideoSlide->Show(Config::MenuTranstitionTime, 0.3f, {}, {}, 1);
    // Both bars start full; only the bar of the panel the player sees first drains.
    if (auto* b = TimeOutAnimationSprite.get()) b->SetFillAmount(1);
    if (auto* b = TimeOutAnimationSpriteWatchVideo.get()) b->SetFillAmount(1);
    // Without the gold panel and with a price other than 1 there is no bar to drain, but Arm still
    // runs the time-out.
    engine::ui::UIBasicSprite* bar = !dontShowCoin ? TimeOutAnimationSprite.get()
                                     : coinCount == 1 ? TimeOutAnimationSpriteWatchVideo.get()
                                                      : nullptr;
    engine::Ref<engine::Behaviour> self(this);
    mTimeOut.Arm(this, T, bar, 0.0f, T + 0.3f, 0.0f, 0.032f, T, [self, this] {
        if (!self) return;
        // Taken out before Forget, which would otherwise clear it unused.
        Action timeOutAction = std::move(mOnTimeOut);
        Forget();
        if (timeOutAction) timeOutAction();
        if (self) HideGameOverContinueMenu(nullptr);
    });
}

void UIGameOverContinue::HideGameOverContinueMenu(float duration, float delay, Action onComplete) {
    if (!mGoldSlide) Start();
    Forget();
    mTimeOut.Cancel();
    mPressHide.Cancel();
    if (mVideoSlide) mVideoSlide->Hide(duration, delay, {});
    // Only the gold slide gets onComplete, so closing two panels does not report twice.
    if (mGoldSlide) mGoldSlide->Hide(duration, delay, std::move(onComplete));
    if (mServices) mServices->HideMREC();
}

void UIGameOverContinue::Press(Action& chosen) {
    if (!chosen) return;  // already answered, timed out or closing
    if (mSound) mSound->PlayButtonSound();
    // chosen refers to one of the members that Forget clears, so the action is moved to a local
    // before that.
    Action action = std::move(chosen);
    Forget();
    mTimeOut.Cancel();
    engine::Ref<engine::Behaviour> self(this);
    action();
    if (!self) return;
    // The panel stays for another 0.2 s after the action. The action may have destroyed it, hence
    // the checks before and inside this call.
    mPressHide.InvokeLater(this, 0.2f, [self, this] {
        if (self) HideGameOverContinueMenu(nullptr);
    });
}

void UIGameOverContinue::OnAcceptButtonClicked() { Press(mOnAccept); }
void UIGameOverContinue::OnRejectButtonClicked() { Press(mOnReject); }
void UIGameOverContinue::OnWatchVideoButtonClicked() { Press(mOnWatchVideo); }

}  // namespace vd
