/*
 * Turns a collider entering the trigger into lamp or tunnel calls, chosen by the layer of the
 * collider's object. The time of day is filtered first: lamps are touched only in the morning,
 * while the tunnel fade also runs in the evening.
 */
#include "world/environment/LightSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

void LightSwitcher::OnTriggerEnter(engine::BoxCollider* other) {
    if (!other) return;
    const bool morning = mTimeOfDay == 1;
    const bool evening = mTimeOfDay == 2;
    if (!morning && !evening) return;
    const int layer = other->gameObject()->layer();
    // Looked up once, on the first crossing that gets this far, and shared by all zones; the layer
    // names must exist by then.
    static const int kTraffic = engine::LayerMask::NameToLayer("AIVehicle");
    static const int kPlayer = engine::LayerMask::NameToLayer("PlayerVehicle");
    static const int kOpponent = engine::LayerMask::NameToLayer("OpponentVehicle");

    if (layer == kTraffic) {
        if (!morning) return;
        AIVehicle* car = VehicleManager::GetAIVehicleByCollider(other);
        if (!car) return;
        // Only a car whose lamps differ from switchOn is called.
        if (switchOn && !car->LampState()) car->OpenLamps(true);
        else if (!switchOn && car->LampState()) car->OpenLamps(false);
    } else if (layer == kPlayer) {
        if (morning)
            if (IVehicleControlInterface* player = VehicleManager::PlayerVehicleInterface())
                player->SetLights(switchOn);
        // When both flags are set, entering wins. An evening race skips the lamps above but still
        // fades.
        if (envLightReduce)
            TimeOfDayManager::Instance()->SetTunnel(true, evening);
        else if (envLightResume)
            TimeOfDayManager::Instance()->SetTunnel(false, evening);
    } else if (layer == kOpponent) {
        if (!morning) return;
        // The opponent's car carries the same lamp component as the player's.
        if (engine::Component* opponent = VehicleManager::OpponontVehicleController())
            if (auto* lamps = opponent->gameObject()->GetComponent<IPlayerVehicleLights>())
                lamps->SetLights(switchOn);
    }
}

}  // namespace vd
