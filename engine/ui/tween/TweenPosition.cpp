/*
 * Moves an object by writing a blend of from and to through its transform; one flag chooses world
 * or local space for reads and writes alike, so both ends must be given in that space.
 */
#include "engine/ui/tween/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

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
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, const Vector3& pos, bool worldSpace) {
    auto* tween = BeginOn<TweenPosition>(go, duration);
    if (!tween) return nullptr;
    // Set before value() is read, or from could be taken in the wrong space.
    tween->worldSpace = worldSpace;
    tween->from = tween->value();
    tween->to = pos;
    FinishIfInstant(tween, duration);
    return tween;
}

}  // namespace engine::ui
