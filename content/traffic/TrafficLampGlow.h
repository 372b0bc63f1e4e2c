#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "profile/RaceContext.h"

namespace vd {

class VehicleManager;

// How much a traffic car's head and tail lamp glass glows: a little by day, more in the evening,
// fully at midnight, as the race the traffic manager runs says. Applied whenever the car joins
// the road.
class TrafficLampGlow : public engine::Behaviour {
public:
    engine::MaterialPtr Look;  // the body's material, whose glow mask lights the lamps

    void Apply(const RaceContext& race);
    void OnEnable() override;

private:
    engine::Ref<VehicleManager> mManager;
    bool mLooked = false;
};

}  // namespace vd
