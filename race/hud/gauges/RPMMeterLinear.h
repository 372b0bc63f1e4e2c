#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIBasicSprite.h"

namespace vd {

// A bar gauge: the sprite `needle` is filled with the value; the angle fields hold fills.
class RPMMeterLinear : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIBasicSprite> needle;
    float minAngle = 0, maxAngle = 1;
    float minValue = 0, maxValue = 105;

    void Awake() override { Init(); }
    void Init();
    float Value() const { return mValue; }
    void SetValue(float value);

private:
    float mRatio = 1;
    float mValue = 0;
};

}  // namespace vd
