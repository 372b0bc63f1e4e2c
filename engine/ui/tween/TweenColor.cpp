/*
 * Tints a widget by writing a blend of from and to on each update; without a widget, reads give
 * black and writes do nothing.
 */
#include "engine/ui/tween/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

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
    // The factor is not clamped, so an overshooting curve can push channels past either end
    // colour.
    SetValue(Color::LerpUnclamped(from, to, factor));
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, const Color& color) {
    auto* tween = BeginOn<TweenColor>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = color;
    FinishIfInstant(tween, duration);
    return tween;
}

}  // namespace engine::ui
