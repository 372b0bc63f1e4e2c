#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

// Draws what the desktop's ad SDK puts on the screen: a full-screen ad as a plain panel with
// its seconds left and a close button (closing a rewarded one early earns nothing), banner
// views, medium rectangles and the native overlay as plain boxes at their places. It only reads
// the SDK's state; with another SDK it shows nothing. One instance lives across scene loads.
class DesktopAdPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fullScreen;
    engine::Ref<engine::ui::UILabel> title;
    engine::Ref<engine::ui::UILabel> seconds;
    engine::Ref<engine::ui::UIButton> closeButton;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::GameObject> mrec;
    engine::Ref<engine::GameObject> nativeOverlay;
    // Labels that mark the boxes as ads.
    std::vector<engine::Ref<engine::ui::UILabel>> adLabels;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The close button: the full-screen ad ends now.
    void CloseFullScreen();

private:
    int mShownSeconds = -1;
};

}  // namespace vd
