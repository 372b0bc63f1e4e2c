#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "vehicle/lamps/ILensFlareAdjust.h"

namespace engine {
class LensFlare;
class Light;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace vd {

// The player car's lamps: park lamps (garage), the headlight with its short beam, the flasher
// ("selector") with the long beam, back lamps and brake lamps. A lamp is the spot light plus
// emissive lamp materials whose "_Intensity" this sets, and two light-cone planes.
class PlayerVehicleLightController : public engine::Behaviour,
                                     public IPlayerVehicleLights,
                                     public ILensFlareAdjust {
public:
    static constexpr const char* kIntensity = "_Intensity";
    static constexpr const char* kEmission = "_Emission";
    static constexpr float kBeamTilt = 15.0f;  // degrees about x

    PlayerVehicleLightController() = default;
    PlayerVehicleLightController(const PlayerVehicleLightController& other) = default;

    std::vector<engine::Ref<engine::LensFlare>> BackLightsLensFlare, FrontLightsLensFlare;
    engine::MaterialPtr BackLightsMaterial, FrontLightsMaterial;
    engine::Ref<engine::MeshRenderer> BackLightsRenderer, FrontLightsRenderer;
    engine::Ref<engine::Transform> HeadLightPlaneShort, HeadLightPlaneLong;
    engine::Ref<engine::Light> HeadLightSource;

    float BrakeLightIntensity = 1.5f;
    float BackLightIntensity = 1.1f;
    float FrontLightIntensity = 0.4f;
    float ShortLightRange = 50.0f, ShortLightInensity = 3.0f, ShortLightSpotAngle = 55.0f;
    float LongLightRange = 90.0f, LongLightInensity = 5.0f, LongLightSpotAngle = 55.0f;

    // --- IPlayerVehicleLights ---
    void SetLights(bool on) override;
    bool LampState() const override { return mBackLightState && mHeadlightState; }
    void SetBrakeLights(bool on) override;
    bool GetBrakeLights() const override { return mBrakeLightState; }
    void SetSelector(bool on) override;
    bool GetSelector() const override { return mSelectorState; }

    void SetParkLights(bool on);
    // The opponent's headlight lights only the road, its barriers and the tunnels.
    void ChangeLayersForOpponent();
    void SetBackLightFlares(bool) {}
    void SetFrontLightFlares(bool) {}

    // --- ILensFlareAdjust --- (the flares keep their template brightness)
    bool AdjustmentEnabled() const override { return mAdjustmentEnabled; }
    void SetAdjustmentEnabled(bool enabled) override { mAdjustmentEnabled = enabled; }
    void AdjustBrightness() override {}

    bool HeadlightOn() const;
    bool ParkLights() const { return mParkLightsState; }
    bool HeadLightsState() const { return mHeadlightState; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Initialise();
    void ShortBeam();
    void LongBeam();
    void HeadlightOff();
    void SetFront(float intensity);
    void SetBack(float intensity);
    void UpdatePlanes();

    bool mBackLightState = false, mBrakeLightState = false, mHeadlightState = false;
    bool mSelectorState = false, mParkLightsState = false;
    bool mIsGarageScene = false;
    bool mAdjustmentEnabled = false;
};

}  // namespace vd
