/*
 * Declares a tweener that blends a widget's colour between two values, with Begin as the shortcut
 * that starts from the colour the widget has now.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/widgets/SiblingRef.h"
#include "engine/ui/tween/UITweener.h"

namespace engine::ui {

class UIWidget;

// Colours the widget on its object.
class TweenColor : public UITweener {
public:
    TweenColor() = default;
    TweenColor(const TweenColor&) = default;

    Color from = Color::white();
    Color to = Color::white();

    Color value() const;
    void SetValue(const Color& c);

    // Captures black when the object has no widget.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenColor* Begin(GameObject* go, float duration, const Color& color);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UIWidget* Target() const;
    SiblingRef<UIWidget> mTarget;
};

}  // namespace engine::ui
