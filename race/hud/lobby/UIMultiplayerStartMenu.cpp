/*
 * Runs the lobby from opening to race start. Show stores the caller's actions and, after a short
 * arm delay, starts two draining bars, each with a delayed call beside it that does the real work.
 * One delayed call makes the player ready, the other makes leaving free. SetStartingRaceState then
 * counts down on mStartTimer, and its expiry runs the start action, drops the callbacks and hides
 * the panel.
 */
#include "race/hud/lobby/UIMultiplayerStartMenu.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "localization/LocalizedTexts.h"
#include "profile/PlayerData.h"

namespace vd {
namespace {

const engine::Color kNitroOn{0.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kNitroOff{84.0f / 255.0f, 84.0f / 255.0f, 84.0f / 255.0f, 1.0f};

// One frame's drain of a fill that empties over `seconds`, as the lobby's bars do.
float Drain(float seconds) {
    // Real frame time is held between 0.01 and 0.032 s, so a hitch of 0.5 s takes only 0.032 / 6 =
    // 0.0053 off the ready bar. The bars are therefore only a picture; the delayed calls keep the
    // exact time.
    return std::clamp(engine::Time::unscaledDeltaTime(), 0.01f, 0.032f) / seconds;
}

}  // namespace

void UIMultiplayerStartMenu::Start() {
    EnsureStarted();
}

// Start, Show and SetStartingRaceState all come through here, and the first one does the set-up.
// Without the flag, a Start that arrives after Show would wipe the callbacks just stored and reset
// mShowed.
void UIMultiplayerStartMenu::EnsureStarted() {
    if (mStarted) return;
    mStarted = true;
    mOnBuyNitro = mOnReady = mOnStartRace = nullptr;
    mOnQuit = nullptr;
    if (auto* main = MainWidget.get()) mMainWidgetAE.emplace(main, engine::Vector3{1.0f, 0.0f, 1.0f});
    mShowed = false;
    mQuitTimeOut = false;
    mStartTimer = ZorvTimer(4.0f, "StartMultiplayerRaceTimer", 1.1f, true);
}

void UIMultiplayerStartMenu::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

void UIMultiplayerStartMenu::PlaySound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void UIMultiplayerStartMenu::Show(Action onBuyNitro, Action onReady, std::function<void(bool)> onQuit, Action tick) {
    EnsureStarted();
    if (mShowed) return;
    mShowed = true;
    SetFreeQuitState(false);
    mOnBuyNitro = std::move(onBuyNitro);
    mOnReady = std::move(onReady);
    mOnQuit = std::move(onQuit);
    if (auto* label = StartingLabel.get()) label->gameObject()->SetActive(false);
    if (mMainWidgetAE) mMainWidgetAE->Show(Conf::MenuTranstitionTime, Conf::MenuDelayTime);

    if (auto* fill = ReadyTimeOutSprite.get()) fill->SetFillAmount(1.0f);
    if (auto* fill = QuitTimeOutSprite.get()) fill->SetFillAmount(1.0f);
    engine::Ref<UIMultiplayerStartMenu> self(this);
    // The bars and their time-outs start together after the arm delay. The callbacks go through
    // the reference and stop when it yields null.
    mArm.InvokeLater(this, kArmDelay, [self] {
        UIMultiplayerStartMenu* lobby = self.get();
        if (!lobby || !lobby->mShowed) return;
        // The drain may run 6 + 2.3 = 8.3 s because clamped steps fall behind on slow frames: at
        // 40 ms a frame the bar needs 188 frames, about 7.5 s, to empty.
        lobby->mReadyTimeOutAnimation.Tick(lobby, Conf::ReadyTimeOut + kDrainExtra, [self] {
            if (auto* l = self.get())
                if (auto* fill = l->ReadyTimeOutSprite.get())
                    fill->SetFillAmount(fill->fillAmount() - Drain(Conf::ReadyTimeOut));
        }, nullptr);
        lobby->mReadyTimeOutDelayedInvoke.InvokeLater(lobby, Conf::ReadyTimeOut, [self] {
            UIMultiplayerStartMenu* l = self.get();
            if (!l) return;
            SetActive(l->ReadyButton, false);
            if (l->mOnReady) l->mOnReady();
        });
        lobby->mQuitTimeOutAnimation.Tick(lobby, Conf::QuitTimeOut + kDrainExtra, [self] {
            if (auto* l = self.get())
                if (auto* fill = l->QuitTimeOutSprite.get())
                    fill->SetFillAmount(fill->fillAmount() - Drain(Conf::QuitTimeOut));
        }, nullptr);
        lobby->mQuitTimeOutDelayedInvoke.InvokeLater(lobby, Conf::QuitTimeOut, [self] {
            UIMultiplayerStartMenu* l = self.get();
            if (!l) return;
            // Emptied by hand, because SetFreeQuitState(true) cancels the drain, which may not
            // have reached zero yet.
            if (auto* fill = l->QuitTimeOutSprite.get()) fill->SetFillAmount(0.0f);
            l->SetFreeQuitState(true);
        });
    });
    // This runs from the opening itself, not from the end of the arm delay, for up to 18.3 s; Hide
    // ends it sooner.
    if (tick) mTickWhileOpen.Tick(this, Conf::QuitTimeOut + kDrainExtra, tick, nullptr);
}

void UIMultiplayerStartMenu::Hide(float duration, float) {
    // The callbacks go first, so a button pressed while the panel is closing finds nothing to
    // call.
    mOnBuyNitro = mOnReady = mOnStartRace = nullptr;
    mOnQuit = nullptr;
    mArm.Cancel();
    mReadyTimeOutDelayedInvoke.Cancel();
    mQuitTimeOutDelayedInvoke.Cancel();
    mTickWhileOpen.Cancel();
    if (mMainWidgetAE) mMainWidgetAE->Hide(duration, duration);
}

void UIMultiplayerStartMenu::SetPlayerNitro(bool enabled, bool enoughGold) {
    if (auto* sprite = PlayerNitroSprite.get()) sprite->SetColor(enabled ? kNitroOn : kNitroOff);
    SetActive(BuyNitroButton, enoughGold && !enabled);
}

void UIMultiplayerStartMenu::SetOpponentNitro(bool enabled) {
    if (auto* sprite = OpponentNitroSprite.get()) sprite->SetColor(enabled ? kNitroOn : kNitroOff);
}

void UIMultiplayerStartMenu::SetPlayerState(bool ready) {
    const int language = PlayerData::Instance().Language();
    if (auto* label = PlayerReadyLabel.get())
        label->SetText(ready ? LocalizedTexts::Ready(language) : LocalizedTexts::Waiting(language));
}

void UIMultiplayerStartMenu::SetOpponentState(bool ready) {
    const int language = PlayerData::Instance().Language();
    if (auto* label = OpponentReadyLabel.get())
        label->SetText(ready ? LocalizedTexts::Ready(language) : LocalizedTexts::Waiting(language));
}

// Going free also cancels the pending release and its bar, so it may be called before the
// time-out. Passing false only sets the flag and swaps the widgets.
void UIMultiplayerStartMenu::SetFreeQuitState(bool freeQuit) {
    if (freeQuit) {
        mQuitTimeOutDelayedInvoke.Cancel();
        mQuitTimeOutAnimation.Cancel();
    }
    mQuitTimeOut = freeQuit;
    SetActive(PenaltyQuitWidget, !freeQuit);
    SetActive(FreeToQuitWidget, freeQuit);
}

// A call with false is ignored and does not stop a running count. A repeated call during the count
// replaces the start action but does not restart the timer.
void UIMultiplayerStartMenu::SetStartingRaceState(bool enabled, Action onStartRace) {
    if (!enabled) return;
    EnsureStarted();
    if (auto* label = StartingLabel.get()) label->gameObject()->SetActive(true);
    mOnStartRace = std::move(onStartRace);
    SetStartinLabelValue(static_cast<int>(mStartTimer.Interval()));
    if (mStartTimer.IsRunning()) return;
    if (!mStartTimer.IsPaused() && !mSubscribed) {
        mSubscribed = true;
        mSubTickToken = mStartTimer.OnIntegerSubTick().Subscribe(this, [this](std::int32_t n) {
            SetStartinLabelValue(static_cast<int>(n));
        });
        mExpiryToken = mStartTimer.OnTick().Subscribe(this, [this] {
            SetStartinLabelValue(0);
            // A copy is called because the action may close the lobby, and Hide clears
            // mOnStartRace while the function would still be running.
            Action start = mOnStartRace;
            if (start) start();
            mStartTimer.OnIntegerSubTick().Unsubscribe(mSubTickToken);
            mStartTimer.OnTick().Unsubscribe(mExpiryToken);
            mOnBuyNitro = mOnReady = mOnStartRace = nullptr;
            mOnQuit = nullptr;
            Hide();
        });
    }
    mStartTimer.Start(this);
}

void UIMultiplayerStartMenu::SetStartinLabelValue(int value) {
    if (auto* label = StartingLabel.get()) label->SetText(std::to_string(value));
}

void UIMultiplayerStartMenu::OnReadyButtonClicked() {
    // Cancelled before the action runs, so the time-out cannot report the player ready a second
    // time.
    mReadyTimeOutDelayedInvoke.Cancel();
    PlaySound();
    if (mOnReady) mOnReady();
    SetActive(ReadyButton, false);
    SetPlayerState(true);
}

void UIMultiplayerStartMenu::OnQuitButtonClicked() {
    PlaySound();
    // The argument tells the caller whether leaving is free by now (true) or still costs the
    // penalty.
    if (mOnQuit) mOnQuit(mQuitTimeOut);
}

void UIMultiplayerStartMenu::OnBuyNitroButtonClicked() {
    PlaySound();
    if (mOnBuyNitro) mOnBuyNitro();
}

}  // namespace vd
