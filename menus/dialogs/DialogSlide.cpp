/*
 * Works out a panel's hide offset once, then moves the panel and fades the filter with the same
 * time and delay. The caller's callback travels with the panel; without a panel it runs at once
 * and does not wait for the filter.
 */
#include "menus/dialogs/DialogSlide.h"

#include <utility>

#include "core/ui/UIRootUtils.h"
#include "engine/core/GameObject.h"

namespace vd {

namespace {
constexpr int kEaseIn = -1;
constexpr int kEaseOut = 1;
}  // namespace

float DialogSlide::HideOffsetY(float y, float rootHeight, int panelHeight, From from) {
    // The panel's half height is a whole-number division: y 0, root height 720 and panel height
    // 401 give 360 + 200 = 560, so the result is 580 above and -540 below.
    const float reach = y + rootHeight / 2 + static_cast<float>(panelHeight / 2);
    return from == From::kAbove ? reach + 20 : 20 - reach;
}

DialogSlide::DialogSlide(engine::ui::UIWidget* panel, engine::ui::UIWidget* filter, From from) {
    if (panel) {
        // Measured only here, so the panel must be at its resting place when this object is built.
        const engine::Vector3 at =
            UIRootUtils::RootCoordinates(panel->transform()->position());
        const float offset =
            HideOffsetY(at.y, UIRootUtils::Height(), panel->height(), from);
        mPanel.emplace(panel, engine::Vector3{0, offset, 0});
    }
    if (filter) mFilter.emplace(filter, 0.0f);
}

void DialogSlide::Show(float time, float delay, std::function<void()> onComplete) {
    if (mFilter) mFilter->Show(time, delay);
    if (HasPanel()) {
        mPanel->Show(time, delay, std::move(onComplete), {}, kEaseOut);
    } else if (onComplete) {
        onComplete();
    }
}

void DialogSlide::Hide(float time, float delay, std::function<void()> onComplete) {
    if (mFilter) mFilter->Hide(time, delay);
    if (HasPanel()) {
        mPanel->Hide(time, delay, std::move(onComplete), {}, kEaseIn);
    } else if (onComplete) {
        onComplete();
    }
}

}  // namespace vd
