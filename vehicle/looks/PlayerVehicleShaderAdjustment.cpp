/*
 * Drives the reflections, glass and interior tint of one car. Awake decides between garage and
 * race, and in a race gives the car its own materials and sorts them into body and glass. In the
 * garage, Update keeps applying one fixed look. In a race it looks up the road stretch above the
 * car every tenth frame, swaps the cube map when the stretch brings another one, and turns it by
 * the distance driven. SetRace supplies the time of day and the lookup, and the Adjust methods
 * swap the glass textures when the view changes.
 */
#include "vehicle/looks/PlayerVehicleShaderAdjustment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "vehicle/IVehicleInterface.h"
#include "vehicle/PlayerVehicleSetup.h"

namespace vd {

// The garage works on the shared materials and leaves the body and glass lists unfilled, while a
// race asks each renderer for its own material.
void PlayerVehicleShaderAdjustment::Awake() {
    mIsGarageScene = Config::GameUtils::IsGarageScene();
    if (engine::MeshRenderer* glass = GlassRenderer.get())
        Glass = mIsGarageScene ? glass->sharedMaterial() : glass->material();
    if (!mIsGarageScene) {
        for (const auto& mesh : CubeMappedMeshes) {
            engine::MeshRenderer* renderer = mesh.get();
            if (!renderer) continue;
            // The shared material is read before material() is called, because the set-up's body
            // material is compared with it to learn whether this mesh carries the paint.
            const engine::MaterialPtr shared = renderer->sharedMaterial();
            engine::MaterialPtr material = renderer->material();
            if (!material) continue;
            // The paint goes on the body material: it must be the copy this car now shows.
            if (auto* setup = gameObject()->GetComponent<PlayerVehicleSetup>();
                setup && shared && setup->BodyMaterial == shared)
                setup->BodyMaterial = material;
            if (material->shader().name() == "Glass")
                CubeMappedGlassMaterials.push_back(material);
            else
                CubeMappedBodyMaterials.push_back(material);
        }
    }
    mIsOpponentVehicle = gameObject()->layer() == Config::Layers::OpponentVehicleLayer();
}

void PlayerVehicleShaderAdjustment::Start() {
    if (mIsGarageScene) {
        ApplyGarageLook();
    } else {
        ApplyTimeOfDay();
        LookForRoadCubeMap();
    }
}

// Falls back to 0 without a vehicle on this object, which leaves the reflection standing still.
float PlayerVehicleShaderAdjustment::Speed() const {
    // The car this sits on, the player's or the opponent's.
    if (auto* car = gameObject()->GetComponent<IVehicleInterface>()) return car->CurrentSpeedMs();
    return 0.0f;
}

void PlayerVehicleShaderAdjustment::Update() {
    if (mIsGarageScene) {
        ApplyGarageLook();
        return;
    }
    // SetRace only stores its values, so this is what brings a time of day set after Start onto
    // the car. With AdjustOnUpdate off, SetRace has to come before Start.
    if (AdjustOnUpdate) ApplyTimeOfDay();
    ++mX;
    if (mX % kLookupEvery == 0) LookForRoadCubeMap();
    // Until a first stretch is found there is no reflection to turn.
    if (!mCurrent.info) return;
    const float dt = engine::Time::deltaTime();
    // Eases toward the stretch's constant so that a new stretch does not change the turning speed
    // at once. With dt 0.02 the step is 6% of the gap, so 0.5 moves to 0.53 on the way to 1.0. The
    // clamp stops a long frame from overshooting.
    mCubeMapRotationConstant += (mCurrent.rotationSpeedConstant - mCubeMapRotationConstant) *
                                std::clamp(3.0f * dt, 0.0f, 1.0f);
    // At 30 m/s, dt 0.02 and a constant of 0.5 the body's map turns 0.3 degrees in a frame, and
    // the glass 0.15 degrees the other way.
    mCubemapXRotation += dt * Speed() * mCubeMapRotationConstant;
    const engine::Matrix4x4 body = engine::Matrix4x4::TRS(
        {0.0f, 0.0f, 0.0f}, engine::Quaternion::Euler(mCubemapXRotation, 0.0f, 0.0f), {1.0f, 1.0f, 1.0f});
    const engine::Matrix4x4 glass = engine::Matrix4x4::TRS(
        {0.0f, 0.0f, 0.0f}, engine::Quaternion::Euler(-0.5f * mCubemapXRotation, 0.0f, 0.0f),
        {1.0f, 1.0f, 1.0f});
    for (const auto& m : CubeMappedBodyMaterials) m->SetMatrix(kRotation, body);
    for (const auto& m : CubeMappedGlassMaterials) m->SetMatrix(kRotation, glass);
}

// Casts from one unit above the car upward, so the stretch is recognised by a collider overhead. A
// miss, or a collider without a stretch, returns early and the last reflection stays on the car.
void PlayerVehicleShaderAdjustment::LookForRoadCubeMap() {
    engine::Transform* t = transform();
    const engine::Vector3 up = t->up();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(t->position() + up * 1.0f, up, hit, kRayLength,
                                  Config::Layers::IgnoreRaycastLayermask()))
        return;
    RoadReflection found;
    IRoadReflections* reflections = mReflections.get();
    if (!reflections || !reflections->Find(hit.collider, found) || !found.info) return;
    // The first stretch always sets its cube map. After that the textures are written only when
    // both the stretch and its cube differ, so neighbours sharing a cube cost nothing.
    if (found.info != mCurrent.info && (!mCurrent.info || found.cube != mCurrentCubeMap))
        ApplyCubeMap(found.cube);
    // Stored even when the cube is unchanged, because the new stretch may have its own rotation
    // constant.
    mCurrent = std::move(found);
}

void PlayerVehicleShaderAdjustment::ApplyCubeMap(const engine::CubemapPtr& map) {
    for (const auto& mesh : CubeMappedMeshes) {
        engine::MeshRenderer* renderer = mesh.get();
        if (!renderer) continue;
        engine::MaterialPtr material = mIsGarageScene ? renderer->sharedMaterial() : renderer->material();
        if (!material) continue;
        material->SetTexture("_CubeTex", map);
        material->SetTexture("_Cube", map);
    }
    mCurrentCubeMap = map;
}

// Repeated by Update, so the cube map still arrives if the shared data was not available at Start.
void PlayerVehicleShaderAdjustment::ApplyGarageLook() {
    if (auto* data = PlayerVehicleShaderAdjustmentData::Instance(); data && data->GarageCubemap)
        ApplyCubeMap(data->GarageCubemap);
    if (Interrior) Interrior->SetColor(InterriorColors[0]);
    if (engine::Light* lamp = InterriorLamp.get()) lamp->SetEnabled(false);
}

void PlayerVehicleShaderAdjustment::SetRace(int timeOfDayIndex,
                                            engine::Ref<IRoadReflections> reflections) {
    // Anything outside 0..2 becomes 0. ApplyTimeOfDay indexes its arrays of three without a check
    // and relies on this.
    mTimeOfDayIndex = timeOfDayIndex >= 0 && timeOfDayIndex <= 2 ? timeOfDayIndex : 0;
    mReflections = std::move(reflections);
}

void PlayerVehicleShaderAdjustment::ApplyTimeOfDay() {
    const auto index = static_cast<std::size_t>(mTimeOfDayIndex);
    if (Interrior) Interrior->SetColor(InterriorColors[index]);
    if (engine::Light* lamp = InterriorLamp.get()) {
        lamp->SetEnabled(true);
        lamp->intensity = InterriorLampIntensity[index];
    }
}

void PlayerVehicleShaderAdjustment::ApplyGlass(float reflect, const std::shared_ptr<engine::Texture>& main,
                                               const std::shared_ptr<engine::Texture>& alpha) {
    // Glass is set in Awake from GlassRenderer, so a car without that renderer may have none.
    if (!Glass) return;
    Glass->SetFloat(kReflectValue, reflect);
    Glass->SetTexture(engine::Material::kMainTex, main);
    Glass->SetTexture(kAlphaTex, alpha);
}

void PlayerVehicleShaderAdjustment::AdjustInterriorShaders() {
    if (auto* d = PlayerVehicleShaderAdjustmentData::Instance())
        ApplyGlass(0.05f, d->GlassMainTexInterrior, d->GlassAlphaTexInterrior);
}

// The outside and garage views use a reflect value of 0.14, against 0.05 from the inside.
void PlayerVehicleShaderAdjustment::AdjustExterriorShaders() {
    if (auto* d = PlayerVehicleShaderAdjustmentData::Instance())
        ApplyGlass(0.14f, d->GlassMainTexExterrior, d->GlassAlphaTexExterrior);
}

void PlayerVehicleShaderAdjustment::AdjustGarageShaders() {
    if (auto* d = PlayerVehicleShaderAdjustmentData::Instance())
        ApplyGlass(0.14f, d->GlassMainTexGarage, d->GlassAlphaTexGarage);
}

void PlayerVehicleShaderAdjustment::OnCloned(const engine::CloneMap& map) {
    map.Remap(GlassRenderer);
    for (auto& mesh : CubeMappedMeshes) map.Remap(mesh);
    map.Remap(InterriorLamp);
    // The copy sorts its own materials when it wakes.
    CubeMappedBodyMaterials.clear();
    // The defaulted copy constructor brings the original's materials along. Kept, they would be
    // turned by the copy as well.
    CubeMappedGlassMaterials.clear();
}

}  // namespace vd
