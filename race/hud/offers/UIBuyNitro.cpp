/*
 * Slides the nitro offer in, and lets either a press or the time-out answer it. Both paths move
 * their action out of the member before running it, and both end in the hide, which clears what is
 * left.
 */
#include "race/hud/offers/UIBuyNitro.h"

#include "race/hud/offers/UIExtraLife.h"

namespace vd {

void UIBuyNitro::Start() { mSlide.emplace(BuyNitroWidget.get(), AboveTopEdge(BuyNitroWidget.get())); }

void UIBuyNitro::ShowBuyNitroMenu(float timeOut, Action onAccept, Action onTimeOut) {
    if (mShowed) return;
    mShowed = true;
    if (!mSlide) Start();
    mOnAccept = std::move(onAccept);
    mOnTimeOut = std::move(onTimeOut);
    // The 0.33 s taken off here is the wait passed to Arm below. With timeOut = 5, T is 4.85 and
    // the lapse comes at 5.18 s.
    const float T = timeOut + Config::MenuTranstitionTime - 0.33f;
    mSlide->Show(Config::MenuTranstitionTime, 0.0f, {}, {}, 1);
    engine::Ref<engine::Behaviour> self(this);
    mTimeOut.Arm(this, T, TimeOutAnimationSprite.get(), 0.33f, T + 2.3f, 0.01f, 0.032f, 0.33f + T, [self, this] {
        if (!self) return;
        Action timeOutAction = std::move(mOnTimeOut);
        // From here on a press does nothing, even while the time-out action runs.
        mOnAccept = nullptr;
        if (timeOutAction) timeOutAction();
        if (self) HideBuyNitroMenu(nullptr);
    });
}

void UIBuyNitro::HideBuyNitroMenu(float duration, float delay, Action onComplete) {
    if (!mSlide) Start();
    mOnAccept = mOnTimeOut = nullptr;
    mTimeOut.Cancel();
    mPressHide.Cancel();
    if (mSlide) mSlide->Hide(duration, delay, std::move(onComplete), {}, -1);
}

void UIBuyNitro::OnAcceptButtonClicked() {
    if (!mOnAccept) return;
    if (mSound) mSound->PlayButtonSound();
    Action action = std::move(mOnAccept);
    mOnTimeOut = nullptr;
    mTimeOut.Cancel();
    engine::Ref<engine::Behaviour> self(this);
    action();
    // The action may have destroyed this panel.
    if (!self) return;
    mPressHide.InvokeLater(this, 0.2f, [self, this] {
        if (self) HideBuyNitroMenu(nullptr);
    });
}

}  // namespace vd
