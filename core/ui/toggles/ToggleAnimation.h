#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// One option of a radio-style row: a click slides the knob onto this option's place. The menu
// reads IsChecked and sets the options' states itself; a click does not change Checked.
class ToggleAnimation : public engine::Behaviour {
public:
    bool Checked = false;
    float TranstitionTime = 0.1f;
    engine::Ref<engine::ui::UIButton> Button;          // this object's button when unset
    engine::Ref<engine::ui::UISprite> ToggleSprite;    // the knob
    engine::Ref<engine::ui::UIWidget> ReferenceWidgetTransform;  // the checked place; this object when unset
    bool ForceGlobelPositionAnimation = false;

    void Awake() override;

    // The knob rests on this option's place (within about 0.14 units).
    bool IsChecked() const;
    // Checked puts the knob on this option at once; unchecked leaves it where it is.
    void SetInitialState(bool aChecked);
    void OnClick();

private:
    engine::Vector3 ReferencePosition() const;
};

}  // namespace vd
