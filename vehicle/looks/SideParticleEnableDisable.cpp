/*
 * Shows or hides one effect object according to the player's camera mode, checked on each update.
 * SetActive is called only when the state has to change, and without an object nothing happens.
 */
#include "vehicle/looks/SideParticleEnableDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "profile/PlayerData.h"

namespace vd {

void SideParticleEnableDisable::Update() {
    engine::Transform* object = EnableDisableObject.get();
    if (!object) return;
    const bool show = PlayerData::Instance().CameraMode() != kInsideCamera;
    if (object->gameObject()->activeSelf() != show) object->gameObject()->SetActive(show);
}

void SideParticleEnableDisable::OnCloned(const engine::CloneMap& map) { map.Remap(EnableDisableObject); }

}  // namespace vd
