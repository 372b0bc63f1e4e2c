/*
 * Moves position, scale, alpha, colour and rotation from a start value to an end value. Each
 * OnUpdate turns its factor into a value between from and to and writes it through SetValue, while
 * value() reads the same target back. The Begin functions get their tween from BeginOn, take the
 * current value as the start and the argument as the end, and pass a null tween on to the caller.
 */
#include "engine/math/Mathf.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {
// Called last in each Begin, because the sample at factor 1 needs from and to already set. A
// negative duration counts as instant too, and the tween is then disabled as it has nothing left
// to play.
void FinishAtOnceIfInstant(UITweener* tween, float duration) {
    if (tween && duration <= 0) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
}
}  // namespace

// ---- TweenPosition ----

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::SetValue(const Vector3& v) {
    if (worldSpace) {
        transform()->SetPosition(v);
    } else {
        transform()->SetLocalPosition(v);
    }
}

void TweenPosition::OnUpdate(float factor, bool) {
    // The factor is not clamped, so a curve may overshoot: from 0 to 10 at factor 1.2 gives 12.
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, const Vector3& pos, bool worldSpace) {
    auto* tween = BeginOn<TweenPosition>(go, duration);
    if (!tween) return nullptr;
    // Must precede value(), which picks world or local position by this flag; otherwise from and
    // pos could be in different spaces.
    tween->worldSpace = worldSpace;
    tween->from = tween->value();
    tween->to = pos;
    FinishAtOnceIfInstant(tween, duration);
    return tween;
}

// ---- TweenScale ----

Vector3 TweenScale::value() const {
    return transform()->localScale();
}

void TweenScale::SetValue(const Vector3& v) {
    transform()->SetLocalScale(v);
}

void TweenScale::OnUpdate(float factor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, const Vector3& scale) {
    auto* tween = BeginOn<TweenScale>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = scale;
    FinishAtOnceIfInstant(tween, duration);
    return tween;
}

// ---- TweenAlpha ----

UIRect* TweenAlpha::Target() const {
    return mTarget.Get(*this);
}

float TweenAlpha::value() const {
    UIRect* r = Target();
    // Without a target the value reads 0, so a Begin in that state starts from 0, and SetValue
    // writes nothing.
    return r ? r->alpha() : 0.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (UIRect* r = Target()) r->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    SetValue(Mathf::LerpUnclamped(from, to, factor));
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha, float delay) {
    auto* tween = BeginOn<TweenAlpha>(go, duration, delay);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = alpha;
    FinishAtOnceIfInstant(tween, duration);
    return tween;
}

// ---- TweenColor ----

UIWidget* TweenColor::Target() const {
    return mTarget.Get(*this);
}

Color TweenColor::value() const {
    UIWidget* w = Target();
    return w ? w->color() : Color::black();
}

void TweenColor::SetValue(const Color& c) {
    if (UIWidget* w = Target()) w->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool) {
    SetValue(Color::LerpUnclamped(from, to, factor));
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, const Color& color) {
    auto* tween = BeginOn<TweenColor>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = color;
    FinishAtOnceIfInstant(tween, duration);
    return tween;
}

// ---- TweenRotation ----

Quaternion TweenRotation::value() const {
    return transform()->localRotation();
}

void TweenRotation::SetValue(const Quaternion& q) {
    transform()->SetLocalRotation(q);
}

void TweenRotation::SetStartToCurrentValue() {
    // Stored as Euler angles, the form OnUpdate interpolates or converts back to a quaternion.
    from = value().eulerAngles();
}

void TweenRotation::SetEndToCurrentValue() {
    to = value().eulerAngles();
}

void TweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp) {
        SetValue(Quaternion::SlerpUnclamped(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    } else {
        // Each angle is interpolated on its own, so 10 to 350 passes through 180 at factor 0.5
        // instead of crossing 0. This also lets from and to describe a turn of more than 360
        // degrees.
        SetValue(Quaternion::Euler(Vector3::LerpUnclamped(from, to, factor)));
    }
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, const Quaternion& rot) {
    auto* tween = BeginOn<TweenRotation>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value().eulerAngles();
    // A quaternion holds no count of full turns, so a longer spin has to be set through to
    // directly.
    tween->to = rot.eulerAngles();
    FinishAtOnceIfInstant(tween, duration);
    return tween;
}

}  // namespace engine::ui
