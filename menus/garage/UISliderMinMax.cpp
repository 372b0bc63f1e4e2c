/*
 * Shows a stat as a slider fraction, two marks and two labels, all scaled by one range. The range
 * starts at 1 and takes only finite values above 0, so the divisions by it never meet zero. A
 * setter uses the range as it stands and a later change moves nothing already drawn, which is why
 * the order of calls matters.
 */
#include "menus/garage/UISliderMinMax.h"

#include <cmath>

#include "core/text/DisplayCulture.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

float UISliderMinMax::ForegroundWidth() const {
    engine::ui::UISlider* slider = Slider.get();
    if (!slider) return 0.0f;
    engine::ui::UIWidget* fg = slider->foregroundWidget.get();
    return fg ? static_cast<float>(fg->width()) : 0.0f;
}

void UISliderMinMax::SetRange(float value) {
    if (value > 0.0f && engine::Mathf::IsFinite(value)) mRange = value;
}

void UISliderMinMax::SetMaxValue(float value) {
    // Written as a negated test so that NaN is refused as well.
    if (!(value > 0.0f) || !engine::Mathf::IsFinite(value)) return;
    if (value > mRange) mRange = value;
    mMaxValue = value;
    const float a = 0.98f * ForegroundWidth();
    // With a foreground 200 wide, a range of 100 and a maximum of 50, a is 196 and x is -98 + 98 +
    // 8 = 8.
    if (engine::ui::UIWidget* mark = MaxSprite.get())
        mark->transform()->SetLocalPosition({-a / 2.0f + a * value / mRange + 8.0f, 0.0f, 0.0f});
    if (engine::ui::UILabel* label = MaxValueLabel.get())
        label->SetText("/ " + DisplayCulture::FormatFixed(value, LabelDecimals));
}

void UISliderMinMax::SetMinValue(float value) {
    if (!engine::Mathf::IsFinite(value)) return;
    mMinValue = value;
    if (engine::ui::UIWidget* mark = MinSprite.get()) {
        // On the same bar, a minimum of 25 gives 0.25 * 200 * 0.98 + 8 = 57.
        const float width = value / mRange * ForegroundWidth() * 0.98f + 8.0f;
        mark->SetWidth(engine::Mathf::SaturatingToInt(engine::Mathf::RoundHalfEven(width)));
    }
}

float UISliderMinMax::Value() const {
    engine::ui::UISlider* slider = Slider.get();
    return slider ? slider->value() * mRange : 0.0f;
}

void UISliderMinMax::SetValue(float value) {
    if (!engine::Mathf::IsFinite(value)) return;
    if (engine::ui::UISlider* slider = Slider.get()) slider->SetValue(value / mRange);
    if (engine::ui::UILabel* label = ValueLabel.get()) label->SetText(DisplayCulture::FormatFixed(value, LabelDecimals));
}

}  // namespace vd
