#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/time/Routine.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace vd {

// Makes a transparent object (light shafts, haze) more opaque with the camera's distance:
// "_TintColor" alpha linear in the squared distance between MinDistance and MaxDistance. Near
// objects are checked every 0.03 to 0.05 s, far ones every 0.2 or 0.5 s.
class UpdateTransparencyDistance : public engine::Behaviour {
public:
    UpdateTransparencyDistance() = default;
    UpdateTransparencyDistance(const UpdateTransparencyDistance& other);

    float MinAlpha = 0.025f;
    float MaxAlpha = 0.2f;
    float MinDistance = 10.0f;   // squared in place at the start
    float MaxDistance = 120.0f;  // squared in place at the start
    float FarDistance = 200.0f;  // squared in place at the start
    float mUpdateInterval = 0.05f;

    // One check: sets the alpha for the camera's squared distance and returns the next wait.
    float UpdateAlpha(float distanceSquared);
    const engine::MaterialPtr& FadedMaterial() const { return mMaterial; }

    void Start() override;

private:
    engine::Routine Fade();

    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    engine::MaterialPtr mMaterial;
    engine::Ref<engine::Transform> mMainCameraTransform;
};

// Spins a wind turbine by fixed degrees per frame about its own axes (not scaled by time).
class WindTurbineRotate : public engine::Behaviour {
public:
    WindTurbineRotate() = default;
    WindTurbineRotate(const WindTurbineRotate& other) = default;

    float speed = 1.0f;  // about x
    float ySpeed = 0.0f;
    float zSpeed = 0.0f;

    void Update() override;
};

// Keeps the sun's flare at a fixed offset from the race camera, unrotated.
class SunLensFlareMotion : public engine::Behaviour {
public:
    SunLensFlareMotion() = default;
    SunLensFlareMotion(const SunLensFlareMotion& other) = default;

    engine::Ref<engine::Transform> PlayCamera;
    engine::Vector3 Offset{0.0f, 0.0f, 0.0f};

    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace vd
