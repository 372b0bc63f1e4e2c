#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// An on/off switch: the knob fades in (on) or out (off), and two lists of widgets swap their
// objects' active state. The owner sets the state; a click alone does nothing.
class ToggleOnOff : public engine::Behaviour {
public:
    bool Checked = false;
    float TranstitionTime = 0.1f;
    engine::Ref<engine::ui::UIButton> Button;
    engine::Ref<engine::ui::UISprite> ToggleSprite;  // the knob
    engine::Ref<engine::ui::UIWidget> ReferenceWidgetTransform;  // optional place for the knob
    std::vector<engine::Ref<engine::ui::UIWidget>> DisableList;  // active while off
    std::vector<engine::Ref<engine::ui::UIWidget>> EnableList;   // active while on

    void Awake() override;

    // All at once.
    void SetInitialState(bool aChecked);
    // Fades the knob; the lists switch and Checked changes only when the fade has ended.
    void SetState(bool on);
    void OnClick() {}

private:
    void SwitchLists(bool on);
    void SnapKnobToReference();
};

}  // namespace vd
