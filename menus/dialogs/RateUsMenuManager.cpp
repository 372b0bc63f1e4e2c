#include "menus/dialogs/RateUsMenuManager.h"

#include "engine/app/Application.h"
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
    if (mReady) return;
    mReady = true;
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    mRootWidgetAnimEn.emplace(MenuRoot.get(), FilterSprite.get());
    mRootWidgetAnimEn->Hide(0, 0);
    mOpened = false;
}

void RateUsMenuManager::ButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

bool RateUsMenuManager::IsRateUsEnabled() {
    return PlayerData::Instance().RateUsStatus() >= 0 && GamesPlayed() > 10 &&
           RemoteConfig::Instance()->RateUsEnabled();
}

bool RateUsMenuManager::ShouldWarn() {
    switch (PlayerData::Instance().RateUsStatus()) {
        case 0: return IsRateUsEnabled();
        case 1: return IsRateUsEnabled() && GamesPlayed() > PlayerData::Instance().LastRateUsWarnNumGamePlayed() + 10;
        default: return false;
    }
}

void RateUsMenuManager::WarnForRateUs() {
    if (ShouldWarn()) FadeInUI(UIMessageBox::Config::MenuTranstitionTime, 1.0f);
}

void RateUsMenuManager::FadeInUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    mTransititionTime = time;
    mOpened = true;
    mRootWidgetAnimEn->Show(time, delay, [onComplete = std::move(onComplete)] {
        PlayerData::Instance().SetLastRateUsWarnNumGamePlayed(GamesPlayed());
        if (onComplete) onComplete();
    });
}

void RateUsMenuManager::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    engine::Ref<RateUsMenuManager> self(this);
    mRootWidgetAnimEn->Hide(time, delay, [self, onComplete = std::move(onComplete)] {
        auto* dialog = self.get();
        if (dialog) dialog->mOpened = false;
        if (onComplete) onComplete();
        if ((dialog = self.get())) dialog->OnClosedEvent.Invoke();
    });
}

void RateUsMenuManager::OnRateButtonClicked() {
    ButtonSound();
    FadeOutUI(mTransititionTime, 0, [] {
        engine::Desktop::OpenURL(ZorvStringKeys::Instance()->VantorDashAndroidLink);
        PlayerData::Instance().SetRateUsStatus(-1);
    });
}

void RateUsMenuManager::OnLaterButtonClicked() {
    ButtonSound();
    FadeOutUI(mTransititionTime, 0, [] { PlayerData::Instance().SetRateUsStatus(1); });
}

void RateUsMenuManager::OnNeverButtonClicked() {
    ButtonSound();
    FadeOutUI(mTransititionTime, 0, [] { PlayerData::Instance().SetRateUsStatus(-1); });
}

void RateUsMenuManager::OnCloseButtonClicked() {
    ButtonSound();
    // "Never again" is final: a close does not bring the prompt back.
    if (PlayerData::Instance().RateUsStatus() != -1) PlayerData::Instance().SetRateUsStatus(1);
    FadeOutUI(mTransititionTime, 0);
}

void PrivacyDialog::Start() { EnsureReady(); }

void PrivacyDialog::EnsureReady() {
    if (mReady) return;
    mReady = true;
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    mRootWidgetAnimEn.emplace(MenuRoot.get(), FilterSprite.get());
    mRootWidgetAnimEn->Hide(0, 0);
    mOpened = false;
}

void PrivacyDialog::FadeInUI(float time, float delay, std::function<void()> onComplete,
                             std::function<void()> onAccept, std::function<void()> onReadPrivacy) {
    EnsureReady();
    mAcceptAction = std::move(onAccept);
    mReadPrivacy = std::move(onReadPrivacy);
    mTransititionTime = time;
    mOpened = true;
    mRootWidgetAnimEn->Show(time, delay, std::move(onComplete));
}

void PrivacyDialog::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    engine::Ref<PrivacyDialog> self(this);
    mRootWidgetAnimEn->Hide(time, delay, [self, onComplete = std::move(onComplete)] {
        if (auto* dialog = self.get()) dialog->mOpened = false;
        if (onComplete) onComplete();
    });
}

void PrivacyDialog::OnAcceptButtonClicked() {
    FadeOutUI(mTransititionTime, 0, mAcceptAction);
}

void PrivacyDialog::OnPrivacyPolicyButtonClicked() {
    if (auto read = mReadPrivacy) read();
}

void PrivacyDialog::OnQuitButtonClicked() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
    if (mQuitting) return;
    mQuitting = true;
    mDelayed.InvokeLater(this, 0.5f, [] { engine::Application::Quit(); });
}

}  // namespace vd
