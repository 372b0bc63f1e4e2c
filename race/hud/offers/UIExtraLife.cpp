/*
 * Shows the extra-life offer and takes one answer from accept, reject or the time-out. Each answer
 * empties the stored actions before its own action runs, so a second answer finds nothing, and the
 * panel then slides out. The slide offset helper here also serves the nitro offer.
 */
#include "race/hud/offers/UIExtraLife.h"

#include <cmath>

#include "core/ui/UIRootUtils.h"

namespace vd {

engine::Vector3 AboveTopEdge(const engine::ui::UIWidget* panel) {
    if (!panel) return {};
    const float y = UIRootUtils::RootCoordinates(panel->transform()->position()).y;
    // With a root height of 720 and a panel 100 high, centred at y = 200, this gives 360 - 200 +
    // 50 + 100 = 310. The centre moves to 510, so the lower edge is 100 above the top of the
    // screen.
    return {0, UIRootUtils::Height() / 2 - std::fabs(y) + static_cast<float>(panel->height() / 2) + 100.0f, 0};
}

void UIExtraLife::Start() { mSlide.emplace(ExtraLifeWidget.get(), AboveTopEdge(ExtraLifeWidget.get())); }

void UIExtraLife::ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut) {
    if (!mSlide) Start();
    // A hide still pending from an earlier press would otherwise close the new offer.
    mPressHide.Cancel();
    mOnAccept = std::move(onAccept);
    mOnReject = std::move(onReject);
    mOnTimeOut = std::move(onTimeOut);
    const float T = timeOut + Config::MenuTranstitionTime;
    mSlide->Show(Config::MenuTranstitionTime, 0.0f, {}, {}, 1);
    engine::Ref<engine::Behaviour> self(this);
    mTimeOut.Arm(this, T, TimeOutAnimationSprite.get(), 0.0f, T + 0.3f, 0.0f, 0.032f, T, [self, this] {
        if (!self) return;
        Action timeOutAction = std::move(mOnTimeOut);
        mOnAccept = mOnReject = nullptr;
        if (timeOutAction) timeOutAction();
        if (self) HideExtraLifeMenu(nullptr);
    });
}

void UIExtraLife::HideExtraLifeMenu(float duration, float delay, Action onComplete) {
    if (!mSlide) Start();
    mOnAccept = mOnReject = mOnTimeOut = nullptr;
    mTimeOut.Cancel();
    mPressHide.Cancel();
    if (mSlide) mSlide->Hide(duration, delay, std::move(onComplete), {}, -1);
}

void UIExtraLife::Press(Action& chosen) {
    if (!chosen) return;
    if (mSound) mSound->PlayButtonSound();
    // chosen refers to one of the members cleared on the next line, so the action has to be moved
    // out first.
    Action action = std::move(chosen);
    mOnAccept = mOnReject = mOnTimeOut = nullptr;
    mTimeOut.Cancel();
    engine::Ref<engine::Behaviour> self(this);
    action();
    if (!self) return;
    mPressHide.InvokeLater(this, 0.2f, [self, this] {
        if (self) HideExtraLifeMenu(nullptr);
    });
}

void UIExtraLife::OnAcceptButtonClicked() { Press(mOnAccept); }
void UIExtraLife::OnRejectButtonClicked() { Press(mOnReject); }

}  // namespace vd
