#pragma once

#include <functional>
#include <optional>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/dialogs/DialogSlide.h"

namespace vd {

// What the menus' modal dialogs share: the panel that slides in over its dimming filter, the
// button sound, whether the dialog is open, and the delayed quit. A dialog owns one and
// prepares it with itself as owner; a slide that ends after the owner is gone touches nothing.
class MenuDialog {
public:
    MenuDialog() = default;
    // A copy (a cloned dialog) is a new one that prepares itself for its own owner.
    MenuDialog(const MenuDialog&) : MenuDialog() {}
    MenuDialog& operator=(const MenuDialog& other) {
        if (this != &other) *this = MenuDialog();
        return *this;
    }
    MenuDialog& operator=(MenuDialog&&) = default;

    // Once, at the owner's Start or first use: finds the sound player on soundHolder and hides
    // the panel at once. Later calls do nothing.
    void Prepare(engine::Behaviour& owner, engine::ui::UIWidget* panel,
                 engine::ui::UIWidget* filter, engine::GameObject* soundHolder);
    bool prepared() const { return mSlide.has_value(); }

    // Open from the call; the buttons close with the same time as the last opening.
    void Open(float time, float delay, std::function<void()> onShown = {});
    // Still open until the slide ends; then closed, and onHidden runs.
    void Close(float time, float delay, std::function<void()> onHidden = {});
    bool IsOpen() const { return mOpened; }
    float transitionTime() const { return mTransitionTime; }

    void ButtonSound();
    // The game quits half a second later, once however often this is called.
    void QuitSoon();
    // Calls that die with the owner.
    void InvokeLater(float delay, std::function<void()> action);

private:
    engine::Ref<engine::Behaviour> mOwner;
    engine::Ref<MenuDialog> mSelf;
    std::optional<DialogSlide> mSlide;
    engine::Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mDelayed;
    float mTransitionTime = 0.1f;
    bool mOpened = false;
    bool mQuitting = false;
};

}  // namespace vd
