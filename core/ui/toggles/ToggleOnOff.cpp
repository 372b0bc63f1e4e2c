/*
 * Keeps a knob's alpha, two widget lists and Checked in step for an on/off switch. SetInitialState
 * applies all of them at once, while SetState fades the knob first and leaves the lists and
 * Checked to the fade's completion.
 */
#include "core/ui/toggles/ToggleOnOff.h"

#include "core/ui/transitions/TweenedFadeTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vd {

void ToggleOnOff::Awake() {
    if (!Button) Button = GetComponent<engine::ui::UIButton>();
    if (engine::ui::UIButton* button = Button.get()) button->onClick.Add(this, [this] { OnClick(); });
    SetInitialState(Checked);
    SnapKnobToReference();
}

void ToggleOnOff::SnapKnobToReference() {
    const engine::ui::UIWidget* reference = ReferenceWidgetTransform.get();
    engine::ui::UISprite* knob = ToggleSprite.get();
    // Copies the world position, so knob and reference may have different parents.
    if (reference && knob) knob->transform()->SetPosition(reference->transform()->position());
}

void ToggleOnOff::SwitchLists(bool on) {
    for (const auto& widget : DisableList)
        if (widget) widget->gameObject()->SetActive(!on);
    // Runs second, so a widget in both lists ends up following this one.
    for (const auto& widget : EnableList)
        if (widget) widget->gameObject()->SetActive(on);
}

void ToggleOnOff::SetInitialState(bool aChecked) {
    if (engine::ui::UISprite* knob = ToggleSprite.get()) knob->SetAlpha(aChecked ? 1.0f : 0.0f);
    SwitchLists(aChecked);
    Checked = aChecked;
}

void ToggleOnOff::SetState(bool on) {
    // Repeated on each change in case the reference has moved since Awake.
    SnapKnobToReference();
    engine::ui::UISprite* knob = ToggleSprite.get();
    // Without a knob there is no fade to wait for.
    if (!knob) {
        SwitchLists(on);
        Checked = on;
        return;
    }
    // The fade may outlast this object; the completion checks the reference and does nothing once
    // the toggle is gone.
    engine::Ref<ToggleOnOff> self(this);
    TweenedFadeTransition(knob, knob->alpha(), on ? 1.0f : 0.0f, TranstitionTime, 0.0f, [self, on] {
        if (ToggleOnOff* toggle = self.get()) {
            toggle->SwitchLists(on);
            toggle->Checked = on;
        }
    });
}

}  // namespace vd
