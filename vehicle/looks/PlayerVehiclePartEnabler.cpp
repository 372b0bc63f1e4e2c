/*
 * Switches groups of car objects on and off by view. The interior, exterior and hood views first
 * hide AllList and then show their own list, so an object listed in both ends up visible. The
 * garage and multiplayer switches touch just their own lists.
 */
#include "vehicle/looks/PlayerVehiclePartEnabler.h"

#include "engine/core/GameObject.h"

namespace vd {

void PlayerVehiclePartEnabler::SetAll(const List& list, bool active) {
    for (const auto& object : list)
        if (engine::GameObject* go = object.get()) go->SetActive(active);
}

// The order matters: hiding AllList last would hide the interior again. An object in a view's list
// but missing from AllList is not hidden by the next view change.
void PlayerVehiclePartEnabler::SetInterriorEnabled() {
    SetAll(AllList, false);
    SetAll(InterriorList, true);
}

void PlayerVehiclePartEnabler::SetExterriorEnabled() {
    SetAll(AllList, false);
    SetAll(ExterriorList, true);
}

void PlayerVehiclePartEnabler::SetHoodEnabled() {
    SetAll(AllList, false);
    SetAll(HoodList, true);
}

// Hides without showing anything, so the view shown before stays in place apart from these
// objects.
void PlayerVehiclePartEnabler::SetGarageEnabled() { SetAll(GarageDisableList, false); }

void PlayerVehiclePartEnabler::SetMultiplayerExterriorEnabled(bool enabled) {
    SetAll(MultiplayerList, enabled);
}

void PlayerVehiclePartEnabler::OnCloned(const engine::CloneMap& map) {
    for (List* list : {&InterriorList, &ExterriorList, &HoodList, &GarageDisableList, &AllList,
                       &MultiplayerList})
        for (auto& object : *list) map.Remap(object);
}

}  // namespace vd
