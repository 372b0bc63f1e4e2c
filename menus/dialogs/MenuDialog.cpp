/*
 * Passes opening and closing on to a DialogSlide that exists only after Prepare, so an Open or
 * Close before that does nothing and its callback does not run.
 */
#include "menus/dialogs/MenuDialog.h"

#include <utility>

#include "engine/app/Application.h"

namespace vd {

void MenuDialog::Prepare(engine::Behaviour& owner, engine::ui::UIWidget* panel,
                         engine::ui::UIWidget* filter, engine::GameObject* soundHolder) {
    if (prepared()) return;
    mOwner = engine::Ref<engine::Behaviour>(&owner);
    mSelf = engine::RefToPart(this, &owner);
    if (soundHolder) mSound = soundHolder->GetComponent<IMenuSoundInterface>();
    mSlide.emplace(panel, filter);
    mSlide->Hide(0, 0);
    mOpened = false;
}

void MenuDialog::Open(float time, float delay, std::function<void()> onShown) {
    if (!prepared()) return;
    mTransitionTime = time;
    mOpened = true;
    mSlide->Show(time, delay, std::move(onShown));
}

void MenuDialog::Close(float time, float delay, std::function<void()> onHidden) {
    if (!prepared()) return;
    // The slide's end goes through mSelf because the owner may be gone by then. onHidden runs even
    // in that case, so it must check its own objects. mOpened drops first, so onHidden already
    // sees the dialog closed.
    mSlide->Hide(time, delay, [self = mSelf, onHidden = std::move(onHidden)] {
        if (auto* dialog = self.get()) dialog->mOpened = false;
        if (onHidden) onHidden();
    });
}

void MenuDialog::ButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void MenuDialog::QuitSoon() {
    if (mQuitting) return;
    mQuitting = true;
    InvokeLater(0.5f, [] { engine::Application::Quit(); });
}

// Without a live owner, which includes the time before Prepare, the action is dropped.
void MenuDialog::InvokeLater(float delay, std::function<void()> action) {
    if (auto* owner = mOwner.get()) mDelayed.InvokeLater(owner, delay, std::move(action));
}

}  // namespace vd
