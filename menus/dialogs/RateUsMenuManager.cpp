/*
 * Runs two dialogs on top of MenuDialog: one that asks for a rating and one that asks for consent.
 * Each fade first calls EnsureReady, so a dialog can be used before its Start has run. The rating
 * dialog stores the answer as a status in PlayerData, and ShouldWarn reads that status with the
 * games-played count to decide whether to ask again. Most answers are passed to FadeOutUI as
 * callbacks and take effect only when the panel has finished hiding.
 */
#include "menus/dialogs/RateUsMenuManager.h"

#include "engine/platform/Desktop.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"
#include "profile/RemoteConfig.h"
#include "profile/ZorvStringKeys.h"

namespace vd {

namespace {
int GamesPlayed() { return PlayerData::Instance().GameStat().NumberOfGamesPlayed(); }
}  // namespace

void RateUsMenuManager::Start() { EnsureReady(); }

void RateUsMenuManager::EnsureReady() {
    mDialog.Prepare(*this, MenuRoot.get(), FilterSprite.get(), SoundController.get());
}

bool RateUsMenuManager::IsRateUsEnabled() {
    // The 11th game is the first that passes. RemoteConfig is asked only when both profile checks
    // hold.
    return PlayerData::Instance().RateUsStatus() >= 0 && GamesPlayed() > 10 &&
           RemoteConfig::Instance()->RateUsEnabled();
}

bool RateUsMenuManager::ShouldWarn() {
    switch (PlayerData::Instance().RateUsStatus()) {
        case 0: return IsRateUsEnabled();
        // Counts from the game total stored when the dialog was last shown: if that was 20, 30
        // games are not enough and 31 are.
        case 1: return IsRateUsEnabled() && GamesPlayed() > PlayerData::Instance().LastRateUsWarnNumGamePlayed() + 10;
        default: return false;
    }
}

void RateUsMenuManager::WarnForRateUs() {
    if (ShouldWarn()) FadeInUI(UIMessageBox::Config::MenuTranstitionTime, 1.0f);
}

void RateUsMenuManager::FadeInUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    mDialog.Open(time, delay, [onComplete = std::move(onComplete)] {
        // Stored when the slide in ends, not when it is requested; this is the starting point for
        // ShouldWarn's next ten games.
        PlayerData::Instance().SetLastRateUsWarnNumGamePlayed(GamesPlayed());
        if (onComplete) onComplete();
    });
}

void RateUsMenuManager::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    engine::Ref<RateUsMenuManager> self(this);
    mDialog.Close(time, delay, [self, onComplete = std::move(onComplete)] {
        // The answer is stored before OnClosedEvent fires, so listeners read the new status. The
        // dialog is looked up again afterwards because onComplete may have destroyed it.
        if (onComplete) onComplete();
        if (auto* dialog = self.get()) dialog->OnClosedEvent.Invoke();
    });
}

void RateUsMenuManager::OnRateButtonClicked() {
    mDialog.ButtonSound();
    FadeOutUI(mDialog.transitionTime(), 0, [] {
        engine::Desktop::OpenURL(ZorvStringKeys::Instance()->VantorDashAndroidLink);
        PlayerData::Instance().SetRateUsStatus(-1);
    });
}

void RateUsMenuManager::OnLaterButtonClicked() {
    mDialog.ButtonSound();
    FadeOutUI(mDialog.transitionTime(), 0, [] { PlayerData::Instance().SetRateUsStatus(1); });
}

void RateUsMenuManager::OnNeverButtonClicked() {
    mDialog.ButtonSound();
    FadeOutUI(mDialog.transitionTime(), 0, [] { PlayerData::Instance().SetRateUsStatus(-1); });
}

void RateUsMenuManager::OnCloseButtonClicked() {
    mDialog.ButtonSound();
    // "Never again" is final: a close does not bring the prompt back.
    if (PlayerData::Instance().RateUsStatus() != -1) PlayerData::Instance().SetRateUsStatus(1);
    FadeOutUI(mDialog.transitionTime(), 0);
}

void PrivacyDialog::Start() { EnsureReady(); }

void PrivacyDialog::EnsureReady() {
    mDialog.Prepare(*this, MenuRoot.get(), FilterSprite.get(), SoundController.get());
}

void PrivacyDialog::FadeInUI(float time, float delay, std::function<void()> onComplete,
                             std::function<void()> onAccept, std::function<void()> onReadPrivacy) {
    EnsureReady();
    mAcceptAction = std::move(onAccept);
    mReadPrivacy = std::move(onReadPrivacy);
    mDialog.Open(time, delay, std::move(onComplete));
}

void PrivacyDialog::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    mDialog.Close(time, delay, std::move(onComplete));
}

void PrivacyDialog::OnAcceptButtonClicked() {
    // Hands over a copy of the action, which runs once the dialog is hidden.
    FadeOutUI(mDialog.transitionTime(), 0, mAcceptAction);
}

void PrivacyDialog::OnPrivacyPolicyButtonClicked() {
    // The dialog stays open while the policy is read, so the player can still accept or quit.
    if (auto read = mReadPrivacy) read();
}

void PrivacyDialog::OnQuitButtonClicked() {
    mDialog.ButtonSound();
    mDialog.QuitSoon();
}

}  // namespace vd
