#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// A needle dial with a small jitter and an effect sprite whose colour follows the value, blinking
// above the second threshold.
class RPMMeter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needle;
    engine::Ref<engine::ui::UIWidget> Effect;
    float minAngle = 135, maxAngle = -135;
    float minValue = 0, maxValue = 105;
    engine::Color color1 = engine::Color::white(), color2 = engine::Color::white(),
                  color3 = engine::Color::white();
    float color1Threshold = 60, color2Threshold = 90, color3BlinkTime = 0.2f;

    void Awake() override { Init(); }
    void Init();
    float Value() const { return mValue; }
    void SetValue(float value);
    float NeedleAngle() const { return mAngle; }

private:
    void SetEffectColour(const engine::Color& c);

    float mRatio = 1;
    float mValue = 0;
    float mAngle = 0;
    float mJitterTimer = 0;
    float mJitter = 0;
    float mBlinkTimer = 0;
};

}  // namespace vd
