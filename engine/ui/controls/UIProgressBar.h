#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/EventDelegate.h"

namespace engine::ui {

class UIWidget;

// A bar showing a value 0..1: a filled foreground sprite takes it as its fill amount, any other
// foreground as its drawn region; the foreground keeps its size.
class UIProgressBar : public Behaviour {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIProgressBar() = default;
    UIProgressBar(const UIProgressBar&) = default;

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // Above 1: the value snaps to that many even steps.
    int numberOfSteps = 0;

    EventDelegateList onChange;
    // The bar whose change list runs now.
    static UIProgressBar* current();

    float value() const { return mValue; }
    // Kept within 0..1; the change list runs when the value changes and notify is set.
    void SetValue(float value, bool notify = true);
    // Redraws foreground and thumb from the value.
    void ForceUpdate();

    void Start() override;

protected:
    void OnCloned(const CloneMap& map) override;
    // The value a touch at this screen point means, measured along the bar's rectangle.
    bool ValueAtScreenPoint(const Vector2& screenPos, float& value) const;

private:
    float mValue = 1;
};

}  // namespace engine::ui
