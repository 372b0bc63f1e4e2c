// The rear-view mirror of the player's car.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "profile/Config.h"
#include "vehicle/PlayerVehicleController.h"

namespace vd {

// Material 0 is shown while the mirror is on and material 1 while it is off, so the list must hold
// exactly two, or the call does nothing. A one-shot call ignores both enabled and the graphics
// setting.
void PlayerVehicleController::SetMirrorEnabled(bool enabled, bool oneShot) {
    engine::Camera* mirrorCamera = MirrorCamera.get();
    if (MirrorMaterials.size() != 2 || !Mirror || !mirrorCamera) return;
    auto showMaterial = [this](std::size_t index) {
        if (auto* renderer = Mirror->GetComponent<engine::Renderer>())
            renderer->SetMaterial(MirrorMaterials[index]);
    };
    if (oneShot) {
        // Renders one picture for the garage, then the camera rests.
        showMaterial(0);
        engine::Ref<engine::GameObject> cameraObject(mirrorCamera->gameObject());
        mMirrorTurnOff.InvokeLater(this, mTurnOffMirrorTime, [cameraObject] {
            if (cameraObject) cameraObject->SetActive(false);
        });
        // Lowered after scheduling, so a delay of 1.5 serves one call and later ones wait 0.3; a
        // delay of another length is left alone.
        if (mTurnOffMirrorTime == 1.5f) mTurnOffMirrorTime = 0.3f;
        return;
    }
    const bool on = enabled && Config::Game::Graphics::MirrorsEnabled();
    mirrorCamera->gameObject()->SetActive(on);
    showMaterial(on ? 0 : 1);
}

}  // namespace vd
