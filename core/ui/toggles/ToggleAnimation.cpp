#include "core/ui/toggles/ToggleAnimation.h"

#include "core/ui/transitions/TweenedPositionTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vd {

void ToggleAnimation::Awake() {
    if (!Button) Button = GetComponent<engine::ui::UIButton>();
    engine::ui::UIButton* button = Button.get();
    if (!button) return;
    button->onClick.Add(this, [this] { OnClick(); });
    SetInitialState(Checked);
}

engine::Vector3 ToggleAnimation::ReferencePosition() const {
    if (const engine::ui::UIWidget* reference = ReferenceWidgetTransform.get())
        return reference->transform()->position();
    return transform()->position();
}

void ToggleAnimation::SetInitialState(bool aChecked) {
    if (aChecked) {
        if (engine::ui::UISprite* knob = ToggleSprite.get()) knob->transform()->SetPosition(ReferencePosition());
    }
    Checked = aChecked;
}

void ToggleAnimation::OnClick() {
    engine::ui::UISprite* knob = ToggleSprite.get();
    if (!knob) return;
    const engine::Vector3 target = ReferencePosition();
    // A knob with a parent moves in the parent's space, whether or not that is forced; the
    // forced form has no meaning without a parent, so it moves in world space then.
    if (engine::Transform* parent = knob->transform()->parent())
        TweenedPositionTransition(knob, parent->InverseTransformPoint(target), TranstitionTime, 0.0f,
                                  {}, {}, 0, true);
    else
        TweenedPositionTransition(knob, target, TranstitionTime, 0.0f, {}, {}, 0, false);
}

bool ToggleAnimation::IsChecked() const {
    const engine::ui::UISprite* knob = ToggleSprite.get();
    if (!knob) return false;
    return (knob->transform()->position() - ReferencePosition()).sqrMagnitude() < 0.02f;
}

}  // namespace vd
