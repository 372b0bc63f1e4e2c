#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "race/hud/gauges/GaugeScale.h"

namespace vd {

// A 3D needle turned about its local y axis, moving at most MaxSpeed per scaled second; the
// first value after the gauge is enabled is taken at once (no sweep after being hidden).
class AnalogGauge : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needle;
    float minAngle = 135, maxAngle = -135, midAngle = GaugeScale::kNoMiddle;
    float minValue = 0, maxValue = 105, midValue = 50;
    float MaxSpeed = 9000;

    void Awake() override { Init(); }
    void OnEnable() override { mFirst = true; }
    void Init();
    float Value() const { return mValue; }
    void SetValue(float value);
    float NeedleAngle() const { return mAngle; }

private:
    GaugeScale mScale;
    float mValue = 0;
    float mAngle = 0;
    bool mFirst = true;
};

// The same needle over three segments: minAngle at minValue, midAngle1 at midValue1, midAngle2
// at midValue2, maxAngle at maxValue.
class AnalogGaugeThree : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needle;
    float minAngle = 135, midAngle1 = 180, midAngle2 = 200, maxAngle = 300;
    float minValue = 0, midValue1 = 50, midValue2 = 80, maxValue = 105;
    float MaxSpeed = 9000;

    void Awake() override { Init(); }
    void OnEnable() override { mFirst = true; }
    void Init();
    float Value() const { return mValue; }
    void SetValue(float value);
    float NeedleAngle() const { return mAngle; }

private:
    float mRatio1 = 1, mRatio2 = 1, mRatio3 = 1;
    float mValue = 0;
    float mAngle = 0;
    bool mFirst = true;
};

}  // namespace vd
