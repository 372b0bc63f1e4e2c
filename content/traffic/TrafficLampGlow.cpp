/*
 * Sets the glow of one material from the race's time of day each time the component is enabled.
 */
#include "content/traffic/TrafficLampGlow.h"

#include "engine/core/Lifetime.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

void TrafficLampGlow::Apply(const RaceContext& race) {
    if (!Look) return;
    const int time = race.TimeOfDayNumber();
    Look->SetFloat("_Emission", time == 3 ? 1.0f : time == 2 ? 0.6f : 0.1f);
}

void TrafficLampGlow::OnEnable() {
    // Looked up once a car: cars join the road often.
    if (!mLooked) {
        mManager = engine::Ref<VehicleManager>(engine::FindObjectOfType<VehicleManager>());
        // Stays false while no manager is found, so a later enable searches again.
        mLooked = mManager.get() != nullptr;
    }
    const VehicleManager* manager = mManager.get();
    Apply(manager ? manager->Race() : RaceContext{});
}

}  // namespace vd
