/*
 * Picks both captions in Start from the units setting: 1 gives miles, any other value kilometres.
 */
#include "race/hud/gauges/UnitCaptions.h"

#include "profile/PlayerData.h"

namespace vd {

void UnitCaptions::Start() {
    const bool miles = PlayerData::Instance().Units() == 1;
    if (auto* l = SpeedUnit.get()) l->SetText(miles ? "MPH" : "KM/H");
    if (auto* l = DistanceUnit.get()) l->SetText(miles ? "MI" : "KM");
}

}  // namespace vd
