/*
 * Turns an object by blending two Euler triples, either as plain numbers or through quaternions,
 * and writing the result as its local rotation.
 */
#include "engine/ui/tween/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

Quaternion TweenRotation::value() const {
    return transform()->localRotation();
}

void TweenRotation::SetValue(const Quaternion& q) {
    transform()->SetLocalRotation(q);
}

void TweenRotation::SetStartToCurrentValue() {
    from = value().eulerAngles();
}

void TweenRotation::SetEndToCurrentValue() {
    to = value().eulerAngles();
}

void TweenRotation::OnUpdate(float factor, bool) {
    // From 350 to 10 degrees about one axis, the number blend passes 180 half-way, while the
    // quaternion blend turns only 20 degrees.
    if (quaternionLerp) {
        SetValue(Quaternion::SlerpUnclamped(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    } else {
        SetValue(Quaternion::Euler(Vector3::LerpUnclamped(from, to, factor)));
    }
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, const Quaternion& rot) {
    auto* tween = BeginOn<TweenRotation>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value().eulerAngles();
    // Angles read back from a quaternion carry no whole turns; for a 360-degree spin, set from and
    // to directly.
    tween->to = rot.eulerAngles();
    FinishIfInstant(tween, duration);
    return tween;
}

}  // namespace engine::ui
