/*
 * Colours a target widget by press state and runs a button's click callbacks. Event handlers turn
 * presses, hovers and drag ends into a ButtonState, and SetState stores it and pushes the matching
 * colour to the widget. The default colour is read lazily from that same widget, so it must be
 * captured before the first state colour is written. OnClick publishes the button through
 * sCurrentButton while its list runs.
 */
#include "engine/ui/controls/UIButton.h"
#include "engine/core/GameObject.h"

#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {
UIButton* sCurrentButton = nullptr;
}

// ---- UIButtonColor ----

UIWidget* UIButtonColor::targetWidget() const {
    GameObject* go = tweenTarget ? tweenTarget.get() : gameObject();
    return go ? go->GetComponent<UIWidget>() : nullptr;
}

// Counts the default as taken even without a target widget; white then stays the default until
// SetDefaultColor or ResetDefaultColor replaces it.
void UIButtonColor::Init() const {
    if (mDefaultSet) return;
    if (auto* w = targetWidget()) mDefaultColor = w->color();
    mDefaultSet = true;
}

Color UIButtonColor::defaultColor() const {
    Init();
    return mDefaultColor;
}

void UIButtonColor::SetDefaultColor(const Color& color) {
    mDefaultSet = true;
    mDefaultColor = color;
}

void UIButtonColor::ResetDefaultColor() {
    mDefaultSet = true;
    if (auto* w = targetWidget()) mDefaultColor = w->color();
}

Color UIButtonColor::StateColor(ButtonState state) const {
    switch (state) {
        case ButtonState::Hover:
            return hover;
        case ButtonState::Pressed:
            return pressed;
        case ButtonState::Disabled:
            return disabledColor;
        case ButtonState::Normal:
            break;
    }
    return defaultColor();
}

void UIButtonColor::SetState(ButtonState state, bool /*instant*/) {
    // Must come before SetColor, or a hover or pressed tint would later be read back as the
    // default.
    Init();
    mState = state;
    if (auto* w = targetWidget()) w->SetColor(StateColor(state));
}

void UIButtonColor::UpdateColor(bool instant) {
    SetState(mState, instant);
}

bool UIButtonColor::isEnabled() const {
    return enabled() && mIsEnabled;
}

void UIButtonColor::SetIsEnabled(bool enabled) {
    mIsEnabled = enabled;
    SetState(enabled ? (mHovered ? ButtonState::Hover : ButtonState::Normal) : ButtonState::Disabled, true);
}

void UIButtonColor::Start() {
    Init();
}

void UIButtonColor::OnEnable() {
    if (!mIsEnabled) SetState(ButtonState::Disabled, true);
}

void UIButtonColor::OnDisable() {
    mHovered = false;
    // Leaving a pressed or hovered look behind would stick once the object comes back.
    if (mIsEnabled && mState != ButtonState::Normal) SetState(ButtonState::Normal, true);
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    SetState(isPressed ? ButtonState::Pressed : (mHovered ? ButtonState::Hover : ButtonState::Normal), false);
}

void UIButtonColor::OnHover(bool over) {
    // Recorded even while disabled, so SetIsEnabled(true) can go straight to the hover colour.
    mHovered = over;
    if (!isEnabled()) return;
    // A pressed button keeps its pressed colour when the pointer leaves; the release in OnPress
    // then picks Hover or Normal from mHovered.
    if (mState != ButtonState::Pressed) SetState(over ? ButtonState::Hover : ButtonState::Normal, false);
}

void UIButtonColor::OnDragEnd() {
    if (isEnabled() && mState == ButtonState::Pressed) SetState(ButtonState::Normal, false);
}

void UIButtonColor::OnCloned(const CloneMap& map) {
    map.Remap(tweenTarget);
}

// ---- UIButton ----

UIButton* UIButton::current() {
    return sCurrentButton;
}

void UIButton::OnClick() {
    if (!isEnabled()) return;
    // Saved and restored, not cleared, so current() is right again after a callback clicks another
    // button.
    UIButton* previous = sCurrentButton;
    sCurrentButton = this;
    onClick.Execute();
    sCurrentButton = previous;
}

}  // namespace engine::ui
