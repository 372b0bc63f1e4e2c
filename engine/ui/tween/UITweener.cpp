#include "engine/ui/tween/UITweener.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/tween/Easing.h"

namespace engine::ui {

namespace {
UITweener* sCurrentTweener = nullptr;
}  // namespace

UITweener* UITweener::current() {
    return sCurrentTweener;
}

int UITweener::CurrentFrame() {
    return Time::frameCount();
}

float UITweener::amountPerDelta() const {
    const float rate = duration > 0 ? 1.0f / duration : 1000.0f;
    return mAmountPerDelta < 0 ? -rate : rate;
}

void UITweener::SetTweenFactor(float factor) {
    mFactor = Mathf::Clamp01(factor);
    Sample(mFactor, false);
}

void UITweener::Play(bool forward) {
    mAmountPerDelta = forward ? 1.0f : -1.0f;
    if (!enabled()) mStarted = false;
    SetEnabled(true);
    if (!mStarted) Arm();
    mPlayFrame = CurrentFrame();  // a running tween played again also waits for the next frame
    Sample(mFactor, false);
}

void UITweener::Toggle() {
    mAmountPerDelta = mFactor > 0 ? -mAmountPerDelta : 1.0f;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = mAmountPerDelta < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

float UITweener::EasedFactor(float factor) const {
    float v = Mathf::Clamp01(factor);
    switch (method) {
        case Method::Linear:
            break;
        case Method::EaseIn:
            v = 1.0f - std::cos(v * Mathf::PI * 0.5f);
            if (steeperCurves) v = v * v;
            break;
        case Method::EaseOut:
            v = std::sin(v * Mathf::PI * 0.5f);
            if (steeperCurves) v = 1.0f - (1.0f - v) * (1.0f - v);
            break;
        case Method::EaseInOut:
            v = 0.5f - 0.5f * std::cos(v * Mathf::PI);
            if (steeperCurves) {
                const float half = v * 2.0f - 1.0f;  // -1..1 around the middle
                const float s = half < 0 ? -1.0f : 1.0f;
                const float r = 1.0f - std::fabs(half);
                v = s * (1.0f - r * r) * 0.5f + 0.5f;
            }
            break;
        case Method::BounceIn:
            v = Easing::Evaluate(Ease::InBounce, v);
            break;
        case Method::BounceOut:
            v = Easing::Evaluate(Ease::OutBounce, v);
            break;
    }
    return animationCurve ? animationCurve(v) : v;
}

void UITweener::Sample(float factor, bool isFinished) {
    OnUpdate(EasedFactor(factor), isFinished);
}

void UITweener::Arm() {
    mStarted = true;
    mDelayLeft = delay;
    mPlayFrame = CurrentFrame();
}

void UITweener::Start() {
    if (mStarted) return;
    Arm();
    Sample(mFactor, false);
}

void UITweener::Update() {
    if (!mStarted) Arm();
    if (CurrentFrame() == mPlayFrame) return;
    Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void UITweener::Advance(float seconds) {
    if (!enabled() || !(seconds >= 0)) return;
    if (mDelayLeft > 0) {
        mDelayLeft -= seconds;
        if (mDelayLeft > 0) return;
        seconds = -mDelayLeft;  // the part of the step past the delay already counts
        mDelayLeft = 0;
    }
    const float apd = amountPerDelta();
    mFactor += apd * seconds;
    if (style == Style::Loop) {
        if (mFactor > 1.0f || mFactor < 0.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -1.0f;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = 1.0f;
        }
    }
    // A little slack, so that a 1 s tween stepped 50 times by 0.02 s ends on the 50th step.
    constexpr float kSlack = 1e-5f;
    const bool done = style == Style::Once && (apd > 0 ? mFactor >= 1.0f - kSlack : mFactor <= kSlack);
    if (!done) {
        Sample(mFactor, false);
        return;
    }
    mFactor = apd > 0 ? 1.0f : 0.0f;
    Sample(mFactor, true);
    // Disabled before the callbacks run, so a callback may play the tween again.
    SetEnabled(false);
    mStarted = false;
    UITweener* previous = sCurrentTweener;
    sCurrentTweener = this;
    onFinished.Execute();
    sCurrentTweener = previous;
}

void UITweener::FinishIfInstant(UITweener* tween, float duration) {
    if (tween && duration <= 0) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
}

}  // namespace engine::ui
