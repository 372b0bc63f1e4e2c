#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/tween/UITweener.h"

namespace vd {

// The x2 / x4 score-multiplier badge, driven by the multiplier published on the bus. The
// tweens are the layout's; badge 1 grows in for x2, badge 2 joins it for x4.
class ScoreMultipliedHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MultiplierWidget1, MultiplierWidget2;
    engine::Ref<engine::ui::UITweener> Widget1PositionTween, Widget1ScaleTween, Widget2ScaleTween,
        LabelTweenColor;

    void Start() override;
    void SetMultiplier(int multiplier);
    int Multiplier() const { return mOldMultiplier; }

private:
    static void Play(const engine::Ref<engine::ui::UITweener>& tween, bool forward);
    void Badge2Finished();
    void Badge1Finished();

    int mOldMultiplier = 1;
};

}  // namespace vd
