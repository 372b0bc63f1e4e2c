#include "core/ui/PositionAnimatedEnable.h"

#include <utility>

#include "core/ui/TweenedPositionTransition.h"
#include "engine/core/GameObject.h"

namespace vd {

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget)
    : mCore(std::make_shared<Core>()) {
    mCore->mRect = widget;
    if (widget) mCore->mStartPosition = widget->transform()->localPosition();
}

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget, float duration,
                                               float delay)
    : PositionAnimatedEnable(widget) {
    Duration = duration;
    Delay = delay;
}

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget, float duration,
                                               float delay, const engine::Vector3& hideOffset)
    : PositionAnimatedEnable(widget, duration, delay) {
    HideOffset = hideOffset;
}

PositionAnimatedEnable::PositionAnimatedEnable(engine::ui::UIRect* widget,
                                               const engine::Vector3& hideOffset)
    : PositionAnimatedEnable(widget) {
    HideOffset = hideOffset;
}

PositionAnimatedEnable::PositionAnimatedEnable(const PositionAnimatedEnable& other)
    : Duration(other.Duration),
      Delay(other.Delay),
      HideOffset(other.HideOffset),
      mCore(std::make_shared<Core>()) {
    if (other.mCore) {
        mCore->mRect = other.mCore->mRect;
        mCore->mStartPosition = other.mCore->mStartPosition;
    }
}

PositionAnimatedEnable& PositionAnimatedEnable::operator=(const PositionAnimatedEnable& other) {
    if (this != &other) *this = PositionAnimatedEnable(other);
    return *this;
}

void PositionAnimatedEnable::UseDefaultTimes() {
    if (Duration == -1.0f) Duration = 0.1f;
    if (Delay == -1.0f) Delay = 0.0f;
}

void PositionAnimatedEnable::Show(std::function<void()> onComplete) {
    UseDefaultTimes();
    Show(Duration, Delay, std::move(onComplete), {}, 0, true);
}

void PositionAnimatedEnable::Hide(std::function<void()> onComplete) {
    UseDefaultTimes();
    Hide(Duration, Delay, std::move(onComplete), {}, 0, true);
}

void PositionAnimatedEnable::SetExtraOffset(const engine::Vector3& offset) {
    if (mCore) mCore->mStartPosition = mCore->mStartPosition + offset;
}

void PositionAnimatedEnable::Show(float duration, float delay, std::function<void()> onComplete,
                                  std::function<void()> onStart, int type, bool isLocal) {
    engine::ui::UIRect* widget = Rect();
    if (!widget) return;
    Core& core = *mCore;
    if (widget->gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    if (core.mShowing) return;
    core.mShowing = true;
    core.mHiding = false;
    widget->gameObject()->SetActive(true);
    widget = Rect();  // enable hooks may have destroyed it
    if (!widget) return;
    widget->transform()->SetLocalPosition(core.mStartPosition + HideOffset);
    std::shared_ptr<Core> shared = mCore;
    TweenedPositionTransition(
        widget, core.mStartPosition, duration, delay,
        [shared, done = std::move(onComplete)] {
            shared->mShowing = false;
            if (done) done();
        },
        std::move(onStart), type, isLocal);
}

void PositionAnimatedEnable::Hide(float duration, float delay, std::function<void()> onComplete,
                                  std::function<void()> /*onStart*/, int type, bool isLocal) {
    engine::ui::UIRect* widget = Rect();
    if (!widget) return;
    Core& core = *mCore;
    if (!widget->gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    if (core.mHiding) return;
    core.mShowing = false;
    core.mHiding = true;
    std::shared_ptr<Core> shared = mCore;
    TweenedPositionTransition(
        widget, core.mStartPosition + HideOffset, duration, delay,
        [shared, done = std::move(onComplete)] {
            shared->mHiding = false;
            if (auto* w = shared->mRect.get()) w->gameObject()->SetActive(false);
            if (done) done();
        },
        {}, type, isLocal);
}

}  // namespace vd
