/*
 * Runs the quit dialog and the other game's panel as two slides that open and close together.
 * EnsureReady() prepares both and is called by Start() and by each fade, so a fade may be asked
 * for before Start() has run. The download path closes the dialog, asks in the message box, then
 * either opens the link or brings the dialog back.
 */
#include "menus/dialogs/ExitGameManager.h"

#include "engine/platform/Desktop.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/ZorvStringKeys.h"

namespace vd {

void ExitGameManager::Start() { EnsureReady(); }

void ExitGameManager::EnsureReady() {
    if (mDialog.prepared()) return;
    mDialog.Prepare(*this, MenuRoot.get(), FilterSprite.get(), SoundController.get());
    // Gets no filter of its own, because FilterSprite already belongs to the main dialog.
    mOtherGameRootAnimEn.emplace(OtherGameRoot.get(), nullptr, DialogSlide::From::kBelow);
    // With zero time the panel starts out hidden instead of staying in view until the first fade.
    mOtherGameRootAnimEn->Hide(0, 0);
}

void ExitGameManager::FadeInUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    if (OtherGameTexture.get()) mOtherGameRootAnimEn->Show(time, delay);
    mDialog.Open(time, delay, std::move(onComplete));
}

void ExitGameManager::FadeOutUI(float time, float delay, std::function<void()> onComplete) {
    EnsureReady();
    mOtherGameRootAnimEn->Hide(time, delay);
    mDialog.Close(time, delay, std::move(onComplete));
}

void ExitGameManager::OnQuitButtonClicked() {
    mDialog.ButtonSound();
    mDialog.QuitSoon();
}

void ExitGameManager::OnCancelButtonClicked() {
    mDialog.ButtonSound();
    FadeOutUI(mDialog.transitionTime(), 0);
}

void ExitGameManager::OnDownloadButtonClicked() {
    mDialog.ButtonSound();
    engine::Ref<ExitGameManager> self(this);
    // The question waits for the fade-out to complete, so the message box does not come up over an
    // open dialog. Both answers check the reference first, since the dialog may be gone by then.
    FadeOutUI(mDialog.transitionTime(), 0, [self] {
        auto& texts = *LocalizedStringBuilder::Instance();
        UIMessageBox::Instance()->ShowWithTwoButton(
            "", texts.LeaveToAnotherGame() + "\n\n" + texts.DoYouWantToContinue(), texts.Yes(), texts.No(),
            [self] {
                if (auto* dialog = self.get())
                    dialog->mDialog.InvokeLater(0.2f, [] {
                        engine::Desktop::OpenURL(ZorvStringKeys::Instance()->CrestlineAndroidLink);
                    });
            },
            [self] {
                if (auto* dialog = self.get()) dialog->FadeInUI(UIMessageBox::Config::MenuTranstitionTime, 0);
            });
    });
}

}  // namespace vd
