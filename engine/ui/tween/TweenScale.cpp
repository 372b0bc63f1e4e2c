/*
 * Scales an object by writing an unclamped blend of from and to as its local scale, so an
 * overshooting curve goes beyond the end scale for a while.
 */
#include "engine/ui/tween/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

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
    // Taken from the live scale, so a restart half-way does not jump.
    tween->from = tween->value();
    tween->to = scale;
    FinishIfInstant(tween, duration);
    return tween;
}

}  // namespace engine::ui
