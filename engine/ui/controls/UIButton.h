#pragma once

#include "engine/ui/events/EventDelegate.h"
#include "engine/ui/controls/UIButtonColor.h"

namespace engine::ui {

// A clickable widget: runs its click list in order while enabled.
class UIButton : public UIButtonColor {
public:
    UIButton() = default;
    UIButton(const UIButton&) = default;

    EventDelegateList onClick;

    // The button whose click list runs now.
    static UIButton* current();

    void OnClick() override;
};

}  // namespace engine::ui
