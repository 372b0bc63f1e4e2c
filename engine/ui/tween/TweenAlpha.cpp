/*
 * Fades a UIRect by writing an unclamped blend of from and to into its alpha; without a rect,
 * reads give 0 and writes do nothing.
 */
#include "engine/ui/tween/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

UIRect* TweenAlpha::Target() const {
    return mTarget.Get(*this);
}

float TweenAlpha::value() const {
    UIRect* r = Target();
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
    // Starting from the live alpha lets a new fade take over half-way without a jump.
    tween->from = tween->value();
    tween->to = alpha;
    FinishIfInstant(tween, duration);
    return tween;
}

}  // namespace engine::ui
