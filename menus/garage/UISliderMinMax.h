#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine::ui {
class UILabel;
class UISlider;
class UIWidget;
}  // namespace engine::ui

namespace vd {

// A stat bar with a minimum mark (a sprite whose width reaches the minimum) and a maximum mark
// (a sprite placed at the maximum). Set the range first, then the maximum (which may widen the
// range), then the minimum, and the value last.
class UISliderMinMax : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UISlider> Slider;
    engine::Ref<engine::ui::UIWidget> MinSprite;
    engine::Ref<engine::ui::UIWidget> MaxSprite;
    engine::Ref<engine::ui::UILabel> ValueLabel;
    engine::Ref<engine::ui::UILabel> MaxValueLabel;
    // Decimals of the labels' numbers ("0" is 0, "0.00" is 2).
    int LabelDecimals = 0;

    float Range() const { return mRange; }
    // Taken only above 0.
    void SetRange(float value);
    float MaxValue() const { return mMaxValue; }
    // Ignored at 0 or below; widens the range when above it.
    void SetMaxValue(float value);
    float MinValue() const { return mMinValue; }
    void SetMinValue(float value);
    float Value() const;
    void SetValue(float value);

private:
    // The bar's length in pixels; 0 without a slider foreground.
    float ForegroundWidth() const;

    float mRange = 1.0f;
    float mMaxValue = 1.0f;
    float mMinValue = 0.0f;
};

}  // namespace vd
