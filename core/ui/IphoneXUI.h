#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIRoot.h"

namespace vd {

// Widens the UI root and pushes a left anchor in on notched screens; on every screen it asks the
// widgets to apply their anchors again once at creation and once at the first frame.
class IphoneXUI : public engine::Behaviour {
public:
    int LeftMargin = 100;
    engine::Ref<engine::ui::UIRect> ParentAnchor;

    void Awake() override;
    void Start() override;

    bool isIphone8 = false;  // the device has a notch

private:
    engine::Ref<engine::ui::UIRoot> mUIRoot;
};

}  // namespace vd
