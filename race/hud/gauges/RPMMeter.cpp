/*
 * Places a needle directly from the clamped value plus a small jitter, then colours the effect
 * sprite from the same value. Both timers advance only inside SetValue, so jitter and blinking
 * need it called every frame.
 */
#include "race/hud/gauges/RPMMeter.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "race/hud/gauges/GaugeScale.h"

namespace vd {

void RPMMeter::Init() {
    float mid = 0;
    // Make writes to mid, so it needs a variable, but only the ratio is kept.
    mRatio = GaugeScale::Make(minValue, mid, maxValue, minAngle, GaugeScale::kNoMiddle, maxAngle).ratio;
}

void RPMMeter::SetEffectColour(const engine::Color& c) {
    if (auto* e = Effect.get()) e->SetColor(c);
}

void RPMMeter::SetValue(float value) {
    const float dt = engine::Time::deltaTime();
    mValue = std::clamp(value, minValue, std::max(minValue, maxValue));
    mJitterTimer += dt;
    if (mJitterTimer > 0.05f) {
        mJitterTimer = 0;
        // 1.5% of the span: 1.575 either way for 0..105.
        const float c = 0.015f * (maxValue - minValue);
        mJitter = engine::Random::Range(-c, c);
    }
    // The jitter stays out of mValue, so it cannot trip the colour thresholds.
    const float shown = mValue + mJitter * std::clamp(dt, 0.0f, 1.0f);
    mAngle = minAngle + shown * mRatio;
    if (auto* n = needle.get()) n->transform()->SetLocalEulerAngles({0, 0, mAngle});

    if (mValue < color1Threshold) {
        SetEffectColour(color1);
        mBlinkTimer = 0;
    } else if (mValue < color2Threshold) {
        SetEffectColour(color2);
        mBlinkTimer = 0;
    } else {
        mBlinkTimer += dt;
        // With a blink time of 0.2, color3 shows for 0.2 s, then white until the timer passes 0.3
        // s.
        SetEffectColour(mBlinkTimer < color3BlinkTime ? color3 : engine::Color::white());
        if (mBlinkTimer > 1.5f * color3BlinkTime) mBlinkTimer = 0;
    }
}

}  // namespace vd
