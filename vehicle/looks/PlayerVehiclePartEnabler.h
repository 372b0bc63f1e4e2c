#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/PlayerVehicleCompanions.h"

namespace engine {
class GameObject;
}

namespace vd {

// Shows and hides groups of the car's objects for the interior, exterior, hood, garage and
// multiplayer views.
class PlayerVehiclePartEnabler : public engine::Behaviour, public IPlayerVehiclePartSets {
public:
    using List = std::vector<engine::Ref<engine::GameObject>>;

    PlayerVehiclePartEnabler() = default;
    PlayerVehiclePartEnabler(const PlayerVehiclePartEnabler& other) = default;

    List InterriorList, ExterriorList, HoodList, GarageDisableList;
    List AllList;  // every switchable object
    List MultiplayerList;

    void SetInterriorEnabled() override;
    void SetExterriorEnabled() override;
    void SetHoodEnabled() override;
    void SetGarageEnabled() override;
    void SetMultiplayerExterriorEnabled(bool enabled) override;

    void OnCloned(const engine::CloneMap& map) override;

private:
    static void SetAll(const List& list, bool active);
};

}  // namespace vd
