/*
 * Drives the needle and the fills from one eased value through two separate scales, and cuts the
 * limit, red line and number sprites to fit the dial. Those cuts use maxValue as it stands at the
 * call, so they have to be set again if it changes.
 */
#include "race/hud/gauges/RPMMeterCircular.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "profile/Config.h"

namespace vd {

void RPMMeterCircular::Init() {
    mAngles = GaugeScale::Make(minValue, midValue, maxValue, minAngle, midAngle, maxAngle);
    // The fill scale gets its own copy because Make rewrites its argument when there is no middle.
    // Sharing midValue would let a missing midFill move the needle's middle point.
    mFillMid = midValue;
    mFills = GaugeScale::Make(minValue, mFillMid, maxValue, minFill, midFill, maxFill);
}

void RPMMeterCircular::SetValue(float value) {
    const float step = MaxSpeed * engine::Time::unscaledDeltaTime() * Config::Game::TimeScale;
    mValue = MoveTowards(mValue, value, step);
    // The needle may overrun the scale by 5%, to 110.25 for a maxValue of 105.
    mValue = std::clamp(mValue, minValue, std::max(minValue, maxValue * 1.05f));
    if (auto* n = needle.get()) {
        mNeedleAngle = mAngles.Map(mValue, midValue, minAngle, midAngle);
        n->transform()->SetLocalEulerAngles({0, 0, mNeedleAngle});
    }
    if (!FilledSprites.empty()) {
        const float fill = mFills.Map(mValue, mFillMid, minFill, midFill);
        for (auto& s : FilledSprites)
            if (auto* sprite = s.get()) sprite->SetFillAmount(fill);
    }
}

bool RPMMeterCircular::MarkFill(float rpm, float low, float minF, float maxF, float& out) const {
    const float span = maxValue - low;
    if (span == 0) return false;
    // With maxValue 8000, low 1000 and fills 0.2 to 0.9, 4500 rpm gives 0.2 + 3500 * 0.7 / 7000 =
    // 0.55. Callers may use out only when the result is true.
    out = minF - (rpm - low) * (minF - maxF) / span;
    return std::isfinite(out);
}

void RPMMeterCircular::SetRMPLimit(float rpm, float low, float, float minF, float maxF) {
    // A dial with fills but no needle has no marks to move, so the limit becomes its full scale
    // and both scales are rebuilt.
    if (!needle && !FilledSprites.empty()) {
        maxValue = rpm;
        Init();
        return;
    }
    float fill = 0;
    if (needle && rpm > low && MarkFill(rpm, low, minF, maxF, fill))
        for (auto& s : MaxRPMSprites)
            if (auto* sprite = s.get()) sprite->SetFillAmount(fill);
}

void RPMMeterCircular::SetRedline(float rpm, float low, float, float minF, float maxF) {
    if (!needle && FilledSprites.empty()) return;
    float fill = 0;
    if (rpm >= low && RedLineSprite && MarkFill(rpm, low, minF, maxF, fill))
        RedLineSprite->SetFillAmount(fill);
}

void RPMMeterCircular::SetRMPLimitNumber(float rpm, float low, float, float minF, float maxF) {
    if (!needle || rpm <= low || !NumberSprite) return;
    const float span = maxValue - low;
    if (span == 0) return;
    const float k = std::nearbyint(rpm / 1000.0f);  // halves to even
    // The cut falls midway between two thousands, and the fill is the complement of MarkFill's.
    // For 7200 rpm, low 0, maxValue 8000 and fills 0.1 to 0.9, k is 7 and the fill is 0.9 - 0.8 *
    // 7500 / 8000 = 0.15.
    const float fill = (1 - minF) + (minF - maxF) * ((k + 0.5f) * 1000.0f - low) / span;
    if (std::isfinite(fill)) NumberSprite->SetFillAmount(fill);
}

}  // namespace vd
