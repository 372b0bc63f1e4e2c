/*
 * Switches tabs without animation by walking over the panels and setting each one, with its
 * button, to match the chosen index. Handle filters out clicks on the current tab.
 */
#include "core/ui/toggles/UITabControlType2.h"

#include "engine/core/GameObject.h"

namespace vd {

void UITabControlType2::Start() {
    if (SoundController) mSound = SoundController->GetComponent<IMenuSoundInterface>();
    // Goes past Handle, which would return at once because this index is already the current one.
    SwitchTo(mCurrentTabIndex);
}

void UITabControlType2::Handle(int index) {
    if (index == mCurrentTabIndex) return;
    if (mSound) mSound->PlayButtonSound();
    SwitchTo(index);
    mCurrentTabIndex = index;
}

void UITabControlType2::SwitchTo(int index) {
    if (index < 0 || index >= static_cast<int>(Widgets.size())) return;
    for (std::size_t k = 0; k < Widgets.size(); ++k) {
        const bool current = static_cast<int>(k) == index;
        if (engine::ui::UIWidget* panel = Widgets[k].get()) panel->gameObject()->SetActive(current);
        // Panels beyond the end of Buttons still switch; they just have no button to colour.
        if (k >= Buttons.size()) continue;
        if (engine::ui::UIButton* button = Buttons[k].get()) {
            const engine::Color& color = current ? ActivatedColor : DisabledColor;
            button->SetDefaultColor(color);
            button->hover = color;
            button->pressed = color;
            button->disabledColor = color;
            button->UpdateColor();
        }
    }
}

}  // namespace vd
