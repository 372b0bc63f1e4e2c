/*
 * Sets the bar's value from the last touch position on a press and on each drag, running onChange
 * when it changes.
 */
#include "engine/ui/controls/UISlider.h"

#include "engine/ui/events/UICamera.h"

namespace engine::ui {

UISlider* UISlider::current() {
    return dynamic_cast<UISlider*>(UIProgressBar::current());
}

void UISlider::SetFromTouch() {
    float v = 0;
    if (ValueAtScreenPoint(UICamera::lastTouchPosition(), v)) SetValue(v);
}

void UISlider::OnPress(bool pressed) {
    if (pressed) SetFromTouch();
}

void UISlider::OnDrag(const Vector2&) {
    SetFromTouch();
}

}  // namespace engine::ui
