/*
 * Replays a list of tweeners from the beginning at each enable, skipping destroyed ones.
 */
#include "core/ui/UITweenStarter.h"

#include "engine/core/GameObject.h"

namespace vd {

void UITweenStarter::Awake() {
    // A list filled beforehand is kept as it is, and its tweeners are not disabled here.
    if (!Tweeners.empty()) return;
    for (auto* tweener : gameObject()->GetComponents<engine::ui::UITweener>()) {
        Tweeners.emplace_back(tweener);
        tweener->SetEnabled(false);
    }
}

void UITweenStarter::OnEnable() {
    for (auto& ref : Tweeners) {
        engine::ui::UITweener* tweener = ref.get();
        if (!tweener) continue;
        tweener->SetEnabled(true);
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void UITweenStarter::OnCloned(const engine::CloneMap& map) {
    // Passes each reference through the clone map, so that a clone can drive its own tweeners.
    for (auto& ref : Tweeners) map.Remap(ref);
}

}  // namespace vd
