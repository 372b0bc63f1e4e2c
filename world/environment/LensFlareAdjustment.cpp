/*
 * Dims a flare by its distance to the main camera. Awake finds the flare, Start puts the object on
 * EnvManager's list, and a pass over that list calls AdjustBrightness, which acts only while the
 * adjustment flag is set.
 */
#include "world/environment/LensFlareAdjustment.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "world/environment/EnvManager.h"

namespace vd {

void LensFlareAdjustment::OnCloned(const engine::CloneMap& map) {
    map.Remap(mLensFlare);
}

void LensFlareAdjustment::Awake() {
    if (!mLensFlare) mLensFlare = gameObject()->GetComponent<engine::LensFlare>();
}

void LensFlareAdjustment::Start() {
    EnvManager::Add(engine::Ref<ILensFlareAdjust>(this));
}

float LensFlareAdjustment::CheckDistance() {
    if (!mCamera)
        if (engine::Camera* camera = engine::Camera::main()) mCamera = camera->transform();
    // Without a camera the far limit stands, giving the dimmest result, 2 / sqrt(1000) or about
    // 0.06.
    float d = 1000.0f;
    if (engine::Transform* camera = mCamera.get())
        d = engine::Vector3::Distance(transform()->position(), camera->position());
    // At 100 m this gives 0.2; the lower clamp of 3 m caps it near 1.15 and keeps the divisor away
    // from zero.
    return 2.0f / std::sqrt(engine::Mathf::Clamp(d, 3.0f, 1000.0f));
}

void LensFlareAdjustment::AdjustBrightness() {
    if (!mAdjustmentEnabled) return;
    engine::LensFlare* flare = mLensFlare.get();
    if (!flare) return;
    mDistanceMultiplier = CheckDistance();
    flare->brightness = mDistanceMultiplier * mInitialBrightness;
}

}  // namespace vd
