#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIBasicSprite.h"
#include "race/hud/gauges/GaugeScale.h"

namespace vd {

// The main RPM dial: a needle about local z and radial fills follow the value, which moves at
// most MaxSpeed per second of real time (scaled by the normal time scale), so the needle keeps
// moving during a pause. The race sets the car's limit, red line and the printed numbers' cut.
class RPMMeterCircular : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needle;
    std::vector<engine::Ref<engine::ui::UIBasicSprite>> FilledSprites;
    engine::Ref<engine::ui::UIBasicSprite> RedLineSprite;
    std::vector<engine::Ref<engine::ui::UIBasicSprite>> MaxRPMSprites;
    engine::Ref<engine::ui::UIBasicSprite> NumberSprite;

    float minAngle = 135, maxAngle = -135, midAngle = GaugeScale::kNoMiddle;
    float minValue = 0, maxValue = 105, midValue = 50;
    float minFill = 0, maxFill = 1, midFill = GaugeScale::kNoMiddle;
    float MaxSpeed = 8000;

    void Awake() override { Init(); }

    float Value() const { return mValue; }
    void SetValue(float value);
    float NeedleAngle() const { return mNeedleAngle; }

    void SetRMPLimit(float rpm, float low, float high, float minFillArg, float maxFillArg);
    void SetRedline(float rpm, float low, float high, float minFillArg, float maxFillArg);
    void SetRMPLimitNumber(float rpm, float low, float high, float minFillArg, float maxFillArg);
    void Init();

private:
    // minFill - (rpm - low) x (minFill - maxFill) / (maxValue - low); none when the span is 0.
    bool MarkFill(float rpm, float low, float minF, float maxF, float& out) const;

    GaugeScale mAngles, mFills;
    float mFillMid = 50;
    float mValue = 0;
    float mNeedleAngle = 0;
};

}  // namespace vd
