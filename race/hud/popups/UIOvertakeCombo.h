#pragma once

#include <optional>

#include "core/timers/ZorvTimer.h"
#include "core/ui/enablers/PositionAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The overtake combo counter: shown from a combo of 2, with a bar that drains with the race's
// combo timer; it slides out to the right when the timer runs out or the combo falls to 1.
class UIOvertakeCombo : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIWidget> ComboWidget;
    engine::Ref<engine::ui::UIWidget> AnimationRoot;
    engine::Ref<engine::ui::UILabel> ComboLabel;
    engine::Ref<engine::ui::UIBasicSprite> ComboSprite;

    void Start() override;
    void Update() override;

    // The timer is the race's combo timer, kept from the first call; the bar stops reading it
    // once the object holding it is gone.
    void SetCombo(int combo, const engine::Ref<ZorvTimer>& timer);
    void Show();
    void Hide();

    bool IsActive() const { return mActive; }

private:
    engine::Ref<ZorvTimer> mTimer;
    bool mTimerKept = false;
    bool mActive = false;
    std::optional<PositionAnimatedEnable> mSlide;
    float mAnimationTime = 0.2f;
};

}  // namespace vd
