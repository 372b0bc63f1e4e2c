#pragma once

#include "engine/ui/widgets/SiblingRef.h"
#include "engine/ui/tween/UITweener.h"

namespace engine::ui {

class UIRect;

// Fades the widget or panel on its object (its own alpha; children follow through inheritance).
class TweenAlpha : public UITweener {
public:
    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha&) = default;

    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenAlpha* Begin(GameObject* go, float duration, float alpha, float delay = 0);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UIRect* Target() const;
    SiblingRef<UIRect> mTarget;
};

}  // namespace engine::ui
