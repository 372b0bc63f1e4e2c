/*
 * Scales a popup in and out with one tween handle, so a new move replaces the last.
 */
#include "services/overlays/PopupScale.h"

#include "engine/ui/tween/Tween.h"

namespace vd {

void PopupScale::Show(engine::GameObject* popup, float seconds) {
    mTween.Stop();
    if (!popup) return;
    // Scale 0 is set before activation, so the popup cannot flash at its old size.
    popup->transform()->SetLocalScale({0, 0, 0});
    popup->SetActive(true);
    mTween = engine::Tween::ScaleTo(popup, {1, 1, 1}, seconds);
    mTween.SetEase(engine::Ease::OutBack);
}

void PopupScale::Hide(engine::GameObject* popup, float seconds, float delay) {
    mTween.Stop();
    if (!popup) return;
    // The popup may be destroyed before the tween completes, so the callback holds a Ref and tests
    // it.
    engine::Ref<engine::GameObject> target(popup);
    mTween = engine::Tween::ScaleTo(popup, {0, 0, 0}, seconds);
    mTween.SetDelay(delay).SetEase(engine::Ease::InBack).SetOnComplete([target] {
        if (auto* go = target.get()) go->SetActive(false);
    });
}

}  // namespace vd
