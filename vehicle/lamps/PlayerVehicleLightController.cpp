/*
 * Turns lamp requests into spot light settings, material intensities and visible light-cone
 * planes. The requests share one spot light and two materials, so the setters use the stored
 * states to decide what those shared parts show, then record the new state. Enabling the component
 * runs Initialise, which fetches the materials and puts the lamps out.
 */
#include "vehicle/lamps/PlayerVehicleLightController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "profile/Config.h"
#include "vehicle/lamps/LensFlareAdjustList.h"

namespace vd {

void PlayerVehicleLightController::Awake() {
    mIsGarageScene = Config::GameUtils::IsGarageScene();
    // Listed once, in Awake; the list holds weak entries and drops a destroyed one itself.
    // Disabling only lowers the adjustment flag, and the entry stays listed.
    LensFlareAdjustList::Register(engine::Ref<ILensFlareAdjust>(this));
}

// Runs on each enable, so lamps that were on before a disable come back dark, apart from the
// garage's park lamps.
void PlayerVehicleLightController::OnEnable() {
    Initialise();
    mAdjustmentEnabled = true;
}

void PlayerVehicleLightController::OnDisable() { mAdjustmentEnabled = false; }

void PlayerVehicleLightController::Initialise() {
    // Races light their own copies; the garage edits the shared lamp materials.
    auto take = [this](engine::Ref<engine::MeshRenderer>& renderer, engine::MaterialPtr& material) {
        if (engine::MeshRenderer* r = renderer.get())
            material = mIsGarageScene ? r->sharedMaterial() : r->material();
    };
    take(BackLightsRenderer, BackLightsMaterial);
    take(FrontLightsRenderer, FrontLightsMaterial);
    // With the flags cleared first, the setter calls below find nothing to change; the lamps are
    // really put out by HeadlightOff, SetFront and SetBack, and the planes by the explicit
    // UpdatePlanes.
    mBackLightState = mBrakeLightState = mHeadlightState = mSelectorState = mParkLightsState = false;
    HeadlightOff();
    SetFront(0.0f);
    SetBack(0.0f);
    SetParkLights(false);
    SetBrakeLights(false);
    SetLights(false);
    SetSelector(false);
    UpdatePlanes();
    // Must follow the resets, since SetFront(0) and SetBack(0) would darken the park lamps again.
    if (mIsGarageScene) SetParkLights(true);
}

bool PlayerVehicleLightController::HeadlightOn() const {
    const engine::Light* light = HeadLightSource.get();
    return light && light->enabled();
}

// Both beams reuse the one spot light, so each sets every value that the other changes.
void PlayerVehicleLightController::ShortBeam() {
    if (engine::Light* light = HeadLightSource.get()) {
        light->SetEnabled(true);
        light->range = ShortLightRange;
        light->intensity = ShortLightInensity;
        light->spotAngle = ShortLightSpotAngle;
        light->transform()->SetLocalRotation(engine::Quaternion::Euler(kBeamTilt, 0.0f, 0.0f));
    }
}

void PlayerVehicleLightController::LongBeam() {
    if (engine::Light* light = HeadLightSource.get()) {
        light->SetEnabled(true);
        light->range = LongLightRange;
        light->intensity = LongLightInensity;
        light->spotAngle = LongLightSpotAngle;
        light->transform()->SetLocalRotation(engine::Quaternion::Euler(kBeamTilt, 0.0f, 0.0f));
    }
}

void PlayerVehicleLightController::HeadlightOff() {
    if (engine::Light* light = HeadLightSource.get()) light->SetEnabled(false);
}

namespace {
void SetLamp(engine::Material* material, float intensity) {
    if (!material) return;
    material->SetFloat(PlayerVehicleLightController::kIntensity, intensity);
    // The window's self-illuminated shader glows by "_Emission".
    material->SetFloat(PlayerVehicleLightController::kEmission, intensity);
}
}  // namespace

void PlayerVehicleLightController::SetFront(float intensity) { SetLamp(FrontLightsMaterial.get(), intensity); }

void PlayerVehicleLightController::SetBack(float intensity) { SetLamp(BackLightsMaterial.get(), intensity); }

// The short plane also shows while flashing; the long one shows for the flasher alone. This reads
// the stored states, so callers must set those first.
void PlayerVehicleLightController::UpdatePlanes() {
    if (engine::Transform* plane = HeadLightPlaneLong.get())
        plane->gameObject()->SetActive(mSelectorState);
    if (engine::Transform* plane = HeadLightPlaneShort.get())
        plane->gameObject()->SetActive(mSelectorState || mHeadlightState);
}

void PlayerVehicleLightController::SetLights(bool on) {
    bool changed = false;
    if (on) {
        if (!mHeadlightState) {
            // Switching on while flashing still gives the short beam; the flasher stays "on".
            ShortBeam();
            SetFront(FrontLightIntensity);
            changed = true;
        }
        // Brake lamps share the back material and win: while braking the default 1.5 stays, but
        // the state is still recorded, so releasing the brake drops to 1.1 rather than 0.
        if (!mBackLightState && !mBrakeLightState) {
            SetBack(BackLightIntensity);
            changed = true;
        }
    } else {
        if (mHeadlightState) {
            HeadlightOff();
            SetFront(0.0f);
            changed = true;
        }
        if (mBackLightState && !mBrakeLightState) {
            SetBack(0.0f);
            changed = true;
        }
    }
    // Stored only after the branches, which compare against the old states.
    mBackLightState = on;
    mHeadlightState = on;
    if (changed) UpdatePlanes();
}

void PlayerVehicleLightController::SetBrakeLights(bool on) {
    if (on && !mBrakeLightState)
        SetBack(BrakeLightIntensity);
    else if (!on && mBrakeLightState)
        SetBack(mBackLightState ? BackLightIntensity : 0.0f);
    mBrakeLightState = on;
}

void PlayerVehicleLightController::SetSelector(bool on) {
    if (on == mSelectorState) return;
    // Releasing the flasher falls back to the short beam if the headlight state is on, else to
    // darkness.
    if (on) {
        LongBeam();
        SetFront(FrontLightIntensity);
    } else if (mHeadlightState) {
        ShortBeam();
        SetFront(FrontLightIntensity);
    } else {
        HeadlightOff();
        SetFront(0.0f);
    }
    mSelectorState = on;
    UpdatePlanes();
}

// Park lamps light the materials only, with the spot light off. Both intensities are written
// directly, without consulting the brake or headlight states.
void PlayerVehicleLightController::SetParkLights(bool on) {
    if (on == mParkLightsState) return;
    HeadlightOff();
    SetFront(on ? FrontLightIntensity : 0.0f);
    SetBack(on ? BackLightIntensity : 0.0f);
    mParkLightsState = on;
    UpdatePlanes();
}

void PlayerVehicleLightController::ChangeLayersForOpponent() {
    if (engine::Light* light = HeadLightSource.get())
        light->cullingMask = Config::Layers::RoadLayerMask() | Config::Layers::RoadBarrierLayerMask() |
                             Config::Layers::TunnelLayerMask();
}

// The materials aren't remapped here: Initialise takes them from the renderers.
void PlayerVehicleLightController::OnCloned(const engine::CloneMap& map) {
    for (auto& flare : BackLightsLensFlare) map.Remap(flare);
    for (auto& flare : FrontLightsLensFlare) map.Remap(flare);
    map.Remap(BackLightsRenderer);
    map.Remap(FrontLightsRenderer);
    map.Remap(HeadLightPlaneShort);
    map.Remap(HeadLightPlaneLong);
    map.Remap(HeadLightSource);
}

}  // namespace vd
