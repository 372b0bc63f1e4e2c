/*
 * Drives three small scenery effects from the camera or the frame: a distance fade, a spinning
 * turbine and a flare that follows the camera. The fade runs on a routine that picks its own
 * waiting time, while the other two act in their per-frame callbacks.
 */
#include "world/scenery/SceneryMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vd {

// A copy starts with the editor values (its own start squares them).
UpdateTransparencyDistance::UpdateTransparencyDistance(const UpdateTransparencyDistance& other)
    : engine::Behaviour(other), MinAlpha(other.MinAlpha), MaxAlpha(other.MaxAlpha),
      MinDistance(other.MinDistance), MaxDistance(other.MaxDistance),
      FarDistance(other.FarDistance), mUpdateInterval(other.mUpdateInterval) {}

void UpdateTransparencyDistance::Start() {
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>())
        mRenderers.emplace_back(r);
    // The fade acts on the first renderer's material alone. Without one, UpdateAlpha still returns
    // a wait but sets no colour.
    if (!mRenderers.empty())
        if (engine::Renderer* first = mRenderers.front().get()) mMaterial = first->material();
    if (engine::Camera* camera = engine::Camera::main()) mMainCameraTransform = camera->transform();
    mUpdateInterval = 0.5f;
    // Squared so UpdateAlpha can compare them with a squared length and needs no root: 10, 120 and
    // 200 become 100, 14400 and 40000. This must happen once, before the routine starts.
    MinDistance *= MinDistance;
    MaxDistance *= MaxDistance;
    FarDistance *= FarDistance;
    StartRoutine(Fade());
}

float UpdateTransparencyDistance::UpdateAlpha(float d2) {
    float alpha = MaxAlpha;
    float wait = d2 < FarDistance ? 0.2f : 0.5f;
    if (d2 < MinDistance) {
        alpha = MinAlpha;
        wait = 0.03f;
    } else if (d2 < MaxDistance) {
        // With the default values a camera 60 m away gives 3600, so the alpha is 0.025 + 3500 /
        // 14300 * 0.175, about 0.068.
        alpha = MinAlpha + (d2 - MinDistance) / (MaxDistance - MinDistance) * (MaxAlpha - MinAlpha);
        wait = 0.05f;
    }
    if (engine::Material* material = mMaterial.get()) {
        engine::Color tint = material->GetColor("_TintColor");
        tint.a = alpha;
        material->SetColor("_TintColor", tint);
    }
    mUpdateInterval = wait;
    return wait;
}

engine::Routine UpdateTransparencyDistance::Fade() {
    // Many faders spread their checks over different frames.
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 1.0f)};
    for (;;) {
        // Used when there is no camera to measure from; the loop then keeps idling.
        float wait = 0.5f;
        if (const engine::Transform* camera = mMainCameraTransform.get())
            wait = UpdateAlpha((camera->position() - transform()->position()).sqrMagnitude());
        co_await engine::WaitForSeconds{wait};
    }
}

void WindTurbineRotate::Update() {
    transform()->Rotate({speed, ySpeed, zSpeed});
}

void SunLensFlareMotion::OnCloned(const engine::CloneMap& map) {
    map.Remap(PlayCamera);
}

void SunLensFlareMotion::LateUpdate() {
    const engine::Transform* camera = PlayCamera.get();
    if (!camera) return;
    transform()->SetPositionAndRotation(camera->position() + Offset,
                                        engine::Quaternion::identity());
}

}  // namespace vd
