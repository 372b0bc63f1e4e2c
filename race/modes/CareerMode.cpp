/*
 * Applies a career level's rules by handing the goals object its gauge, level, clock and car,
 * ticking it, and copying its verdict into the results. The level's type decides the rest: time
 * and checkpoint levels get checkpoints, point-based ones a score limit and points on the popup.
 */
#include "race/modes/CareerMode.h"

#include "engine/core/Transform.h"
#include "profile/CarrierInfo.h"
#include "race/controller/CarrierModeManager.h"
#include "race/controller/IRaceHud.h"
#include "race/controller/IRaceWorld.h"
#include "race/modes/OvertakeText.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

namespace {
using Type = CarrierInfo::ECarrierInfoType;
}  // namespace

// False without a level, so a true answer also means parts.level may be dereferenced.
bool CareerMode::PointBased(const RaceModeParts& parts) {
    return parts.level && parts.level->Type() == Type::ePointBased;
}

void CareerMode::Init(const RaceModeParts& parts) {
    if (!parts.career) return;
    parts.career->Init(parts.hud ? parts.hud->CarrierMultiGauge() : nullptr, parts.level,
                       parts.clock, parts.car, parts.controller);
}

void CareerMode::OnRaceStarted(const RaceModeParts& parts) {
    if (!parts.level || !parts.world || !parts.car || !parts.car->GetTrasnform()) return;
    // Only the first call places them: a continue finds them laid.
    const float z0 = parts.car->GetTrasnform()->position().z - 1.5f;
    const CarrierInfo& level = *parts.level;
    // A time level gets a single checkpoint, a checkpoint level gets Count() of them. With the car
    // at z 10, both pass 8.5 as the start.
    if (level.Type() == Type::eTime)
        parts.world->SetCheckPointData(1, level.Distance(), z0);
    else if (level.Type() == Type::eCheckPoint)
        parts.world->SetCheckPointData(level.Count(), level.Distance(), z0);
}

// With a count of 500, 512 becomes 500 and -3 becomes 0.
float CareerMode::ClampScore(float score, const RaceModeParts& parts) const {
    if (!PointBased(parts)) return score;
    const float count = static_cast<float>(parts.level->Count());
    if (score < 0.0f) return 0.0f;
    return score > count ? count : score;
}

void CareerMode::Tick(const RaceModeParts& parts) {
    if (parts.career) parts.career->Tick();
}

// The seconds are added for every level type; only the text differs.
std::string CareerMode::OnOvertake(const RaceModeParts& parts, int, float points) {
    AddOvertakeSeconds(parts);
    return PointBased(parts) ? OvertakeText::Number(points)
                             : OvertakeText::Seconds(kOvertakeSeconds);
}

void CareerMode::FillResults(RaceResults::Race& race, const RaceModeParts& parts) const {
    if (!parts.career) return;
    race.CareerCompleted = parts.career->Completed();
    race.CareerCompletedWithBonus = parts.career->CompletedWithBonus();
}

}  // namespace vd
