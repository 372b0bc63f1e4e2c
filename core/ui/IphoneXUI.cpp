/*
 * Awake finds the root and tests for a notch, and Start uses that result to move the anchor.
 */
#include "core/ui/IphoneXUI.h"

#include "core/helpers/ScreenNotch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace vd {

void IphoneXUI::Awake() {
    engine::ui::UIRoot* root = GetComponent<engine::ui::UIRoot>();
    if (!root && transform()->parent()) root = transform()->parent()->GetComponent<engine::ui::UIRoot>();
    if (!root) root = engine::FindObjectOfType<engine::ui::UIRoot>();
    // Without a root the notch is not tested, so Start leaves the anchor alone too.
    if (!root) return;
    mUIRoot = root;
    isIphone8 = ScreenNotch::Present();
    // The anchors are applied again after this because the width has changed, for example from
    // 1280 to 1380.
    if (isIphone8) root->manualWidth += LeftMargin;
    engine::ui::UIRoot::BroadcastUpdateAnchors();
}

void IphoneXUI::Start() {
    if (isIphone8) {
        if (engine::ui::UIRect* anchor = ParentAnchor.get()) anchor->leftAnchor.absolute = LeftMargin;
    }
    engine::ui::UIRoot::BroadcastUpdateAnchors();
}

}  // namespace vd
