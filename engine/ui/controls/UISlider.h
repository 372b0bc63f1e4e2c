#pragma once

#include "engine/ui/events/UIEventReceiver.h"
#include "engine/ui/controls/UIProgressBar.h"

namespace engine::ui {

// A progress bar the player sets by pressing and dragging on it (its object needs a
// UIBoxCollider).
class UISlider : public UIProgressBar, public UIEventReceiver {
public:
    UISlider() = default;
    UISlider(const UISlider&) = default;

    // The slider whose change list runs now (the same object as UIProgressBar::current()).
    static UISlider* current();

    void OnPress(bool pressed) override;
    void OnDrag(const Vector2& delta) override;

private:
    void SetFromTouch();
};

}  // namespace engine::ui
