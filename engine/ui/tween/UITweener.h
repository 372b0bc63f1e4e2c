#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/EventDelegate.h"

namespace engine::ui {

// Base of the kit's tweeners: components that animate one value of their object from `from` to
// `to` over `duration` seconds after `delay`. A tweener runs while it is enabled (one enabled in
// the scene plays forward from the start); it steps on the engine's unscaled frame time when
// ignoreTimeScale is set, else on the scaled one. Playing starts advancing in the next frame.
// Style Once ends at the far end: the tweener disables itself, then runs onFinished; Loop starts
// over; PingPong turns round at each end (neither runs onFinished).
class UITweener : public Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    Method method = Method::Linear;
    Style style = Style::Once;
    // Optional reshaping of the eased factor (0..1 in, any value out).
    std::function<float(float)> animationCurve;
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    // Squares the ease-in and ease-out curves.
    bool steeperCurves = false;
    // Lets a player of tweens pick a subset of an object's tweeners.
    int tweenGroup = 0;

    EventDelegateList onFinished;
    // The tweener whose finished list runs now.
    static UITweener* current();

    // Position along the tween, 0 (from) to 1 (to).
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor);
    Direction direction() const { return mAmountPerDelta < 0 ? Direction::Reverse : Direction::Forward; }
    // Factor change per second, signed by the direction.
    float amountPerDelta() const;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Enables the tweener and sets its direction; the delay counts again if it was stopped.
    void Play(bool forward = true);
    // Reverses the direction of a running tween.
    void Toggle();
    // Back to the start of the present direction (factor 0 forward, 1 reverse), sampled at once.
    void ResetToBeginning();
    // Applies the value at a factor.
    void Sample(float factor, bool isFinished);
    // The eased factor the value is computed from.
    float EasedFactor(float factor) const;

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    void Start() override;
    void Update() override;
    // Advances by the given seconds (the per-frame step; public for drivers and benchmarks).
    void Advance(float seconds);

protected:
    // A duration of 0 or less: jump to the end and stop now.
    static void FinishIfInstant(UITweener* tween, float duration);
    UITweener() = default;
    UITweener(const UITweener&) = default;

    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // Adds (or reuses) a tweener of type T on the object, set to play forward over duration.
    template <typename T>
    static T* BeginOn(GameObject* go, float duration, float delay = 0) {
        if (!go) return nullptr;
        T* tween = go->GetComponent<T>();
        if (!tween) tween = go->AddComponent<T>();
        tween->style = Style::Once;
        tween->duration = duration;
        tween->delay = delay;
        tween->mFactor = 0;
        tween->mAmountPerDelta = tween->amountPerDelta();
        tween->Arm();
        tween->SetEnabled(duration > 0);
        return tween;
    }

private:
    static int CurrentFrame();
    // Starts counting the delay; the tween moves from the next frame.
    void Arm();

    float mFactor = 0;
    float mAmountPerDelta = 1;  // only its sign is kept between plays
    float mDelayLeft = 0;
    int mPlayFrame = -1;
    bool mStarted = false;
};

}  // namespace engine::ui
