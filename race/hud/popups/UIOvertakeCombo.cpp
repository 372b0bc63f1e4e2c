/*
 * SetCombo drives the panel: a combo above 1 slides it in, and any other slides it out. The first
 * call also ties Hide to the timer's last tick, and Update reads that timer for the bar while
 * mActive is true. Until Start has built mSlide, Show and Hide only change mActive.
 */
#include "race/hud/popups/UIOvertakeCombo.h"

#include <cmath>
#include <string>

#include "core/ui/UIRootUtils.h"

namespace vd {

void UIOvertakeCombo::Start() {
    auto* widget = ComboWidget.get();
    if (!widget) return;
    float x = 0;
    int rootHalf = 0;
    if (auto* area = AnimationRoot.get()) {
        rootHalf = area->width() / 2;
        x = area->transform()->InverseTransformPoint(widget->transform()->position()).x;
    }
    // Half widths of 500 and 100 with the widget at x 400 give 500 - 400 + 100 + 20 = 220, so a
    // centred widget ends 20 units past the edge.
    const float offset = static_cast<float>(rootHalf) - std::fabs(x) +
                         static_cast<float>(widget->width() / 2) + 20.0f;
    mSlide.emplace(widget, engine::Vector3{offset, 0, 0});
    mSlide->Hide(0.0f, 0.0f, {});
}

void UIOvertakeCombo::SetCombo(int combo, const engine::Ref<ZorvTimer>& timer) {
    if (!mTimerKept) {
        mTimerKept = true;
        mTimer = timer;
        if (auto* t = timer.get()) t->OnLastTick().Subscribe(this, [this] { Hide(); });
    }
    if (combo > 1) {
        if (auto* label = ComboLabel.get()) label->SetText(std::to_string(combo));
        Show();
        return;
    }
    mActive = false;
    if (!mSlide) return;
    engine::Ref<engine::ui::UILabel> label(ComboLabel.get());
    // The old number stays on the label until the 0.1 s slide out is over.
    mSlide->Hide(mAnimationTime * 0.5f, 0.0f, [label, combo] {
        if (auto* l = label.get()) l->SetText(std::to_string(combo));
    });
}

void UIOvertakeCombo::Show() {
    mActive = true;
    if (mSlide) mSlide->Show(mAnimationTime, 0.0f, {});
}

void UIOvertakeCombo::Hide() {
    mActive = false;
    if (mSlide) mSlide->Hide(mAnimationTime * 0.5f, 0.0f, {});
}

void UIOvertakeCombo::Update() {
    if (!mActive) return;
    auto* timer = mTimer.get();
    auto* bar = ComboSprite.get();
    if (!timer || !bar || timer->Interval() <= 0) return;
    bar->SetFillAmount(timer->Value() / timer->Interval());
}

}  // namespace vd
