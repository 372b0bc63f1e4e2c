#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine::ui {

class UIWidget;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// Colours a target widget by the press state: the default colour (taken from the widget at start
// or when first needed, unless set), hover, pressed and disabled colours.
class UIButtonColor : public Behaviour, public UIEventReceiver {
public:
    UIButtonColor() = default;
    UIButtonColor(const UIButtonColor&) = default;

    // Object whose widget is coloured; this object when unset.
    Ref<GameObject> tweenTarget;
    Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Color disabledColor = Color::grey();
    // Seconds a front-end may take to blend colours; the state's colour is set at once.
    float duration = 0.2f;

    Color defaultColor() const;
    void SetDefaultColor(const Color& color);
    // Takes the target widget's present colour as the default.
    void ResetDefaultColor();

    ButtonState state() const { return mState; }
    void SetState(ButtonState state, bool instant = true);
    // Colour of a state.
    Color StateColor(ButtonState state) const;
    // Re-applies the present state's colour (after the colours were changed).
    void UpdateColor(bool instant = true);

    // Enabled buttons take touches; a disabled one shows the disabled colour and swallows
    // touches without acting.
    virtual bool isEnabled() const;
    virtual void SetIsEnabled(bool enabled);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnHover(bool over) override;
    void OnDragEnd() override;

protected:
    void OnCloned(const CloneMap& map) override;
    UIWidget* targetWidget() const;
    bool mIsEnabled = true;

private:
    void Init() const;

    mutable bool mDefaultSet = false;
    mutable Color mDefaultColor = Color::white();
    ButtonState mState = ButtonState::Normal;
    bool mHovered = false;
};

}  // namespace engine::ui
