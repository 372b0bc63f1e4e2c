#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// On a desktop the race's on-screen pedals, wheel and buttons cover the road while the keyboard
// drives: they fade out at the first driving key and come back at a mouse press or a touch. Only
// their alpha changes (an invisible control takes no taps), so whatever shows, hides or slides
// them keeps working; the pause and camera buttons are not in the list and stay.
class TouchControlsStepAside : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::UIWidget>> Controls;
    // Seconds of a full fade.
    float FadeTime = 0.25f;

    bool stepsAside() const { return mAside; }

    void Update() override;

private:
    bool mAside = false;
    std::uint64_t mPresses = engine::ui::UICamera::pressCount();
    float mAlpha = 1;
};

}  // namespace vd
