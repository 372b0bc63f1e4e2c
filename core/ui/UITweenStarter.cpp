#include "core/ui/UITweenStarter.h"

#include "engine/core/GameObject.h"

namespace vd {

void UITweenStarter::Awake() {
    if (!mTweeners.empty()) return;
    for (auto* tweener : gameObject()->GetComponents<engine::ui::UITweener>()) {
        mTweeners.emplace_back(tweener);
        tweener->SetEnabled(false);
    }
}

void UITweenStarter::OnEnable() {
    for (auto& ref : mTweeners) {
        engine::ui::UITweener* tweener = ref.get();
        if (!tweener) continue;
        tweener->SetEnabled(true);
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void UITweenStarter::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : mTweeners) map.Remap(ref);
}

}  // namespace vd
