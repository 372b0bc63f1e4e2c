#include "menus/dialogs/ExitGameManager.h"

#include "engine/app/Application.h"
#include "engine/platform/Desktop.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/ZorvStringKeys.h"

namespace vd {

void ExitGameManager::Start() { EnsureReady(); }

void ExitGameManager::EnsureReady() {
    if (mReady) return;
    mReady = true;
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    mRootWidgetAnimEn.emplace(MenuRoot.get(), FilterSprite.get());
    mOtherGameRootAnimEn.emplace(OtherGameRoot.get(), nullptr, DialogSlide::From::kBelow);
    mRootWidgetAnimEn->Hide(0, 0);
    mOtherGameRootAnimEn->Hide(0, 0);
    mOpened = false;
}

void ExitGameManager::ButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void ExitGameManager::FadeInUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    mTransititionTime = time;
    if (OtherGameTexture.get()) mOtherGameRootAnimEn->Show(time, delay);
    mOpened = true;
    mRootWidgetAnimEn->Show(time, delay, std::move(onComplete));
}

void ExitGameManager::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    mOtherGameRootAnimEn->Hide(time, delay);
    engine::Ref<ExitGameManager> self(this);
    mRootWidgetAnimEn->Hide(time, delay, [self, onComplete = std::move(onComplete)] {
        if (auto* dialog = self.get()) dialog->mOpened = false;
        if (onComplete) onComplete();
    });
}

void ExitGameManager::OnQuitButtonClicked() {
    ButtonSound();
    if (mQuitting) return;
    mQuitting = true;
    mDelayed.InvokeLater(this, 0.5f, [] { engine::Application::Quit(); });
}

void ExitGameManager::OnCancelButtonClicked() {
    ButtonSound();
    FadeOutUI(mTransititionTime, 0);
}

void ExitGameManager::OnDownloadButtonClicked() {
    ButtonSound();
    engine::Ref<ExitGameManager> self(this);
    FadeOutUI(mTransititionTime, 0, [self] {
        auto& texts = *LocalizedStringBuilder::Instance();
        UIMessageBox::Instance()->ShowWithTwoButton(
            "", texts.LeaveToAnotherGame() + "\n\n" + texts.DoYouWantToContinue(), texts.Yes(), texts.No(),
            [self] {
                if (auto* dialog = self.get())
                    dialog->mDelayed.InvokeLater(dialog, 0.2f, [] {
                        engine::Desktop::OpenURL(ZorvStringKeys::Instance()->CrestlineAndroidLink);
                    });
            },
            [self] {
                if (auto* dialog = self.get()) dialog->FadeInUI(UIMessageBox::Config::MenuTranstitionTime, 0);
            });
    });
}

}  // namespace vd
