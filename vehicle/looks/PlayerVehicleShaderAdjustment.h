#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "vehicle/looks/PlayerVehicleShaderAdjustmentData.h"
#include "vehicle/looks/IRoadReflections.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace vd {

// The car's paint and glass reflections: the cube map of the road stretch the car is on, turned
// about the car's cross axis as it drives, the glass textures of the view, and the interior
// tinted for the time of day.
class PlayerVehicleShaderAdjustment : public engine::Behaviour, public IPlayerVehicleShaders {
public:
    static constexpr const char* kRotation = "_Rotation";
    static constexpr const char* kReflectValue = "_ReflectValue";
    static constexpr const char* kAlphaTex = "_AlphaTex";
    static constexpr int kLookupEvery = 10;  // frames between road lookups
    static constexpr float kRayLength = 20.0f;

    PlayerVehicleShaderAdjustment() = default;
    PlayerVehicleShaderAdjustment(const PlayerVehicleShaderAdjustment& other) = default;

    bool AdjustOnUpdate = true;
    engine::MaterialPtr Glass;
    engine::MaterialPtr Interrior;
    engine::Ref<engine::MeshRenderer> GlassRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> CubeMappedMeshes;
    std::array<engine::Color, 3> InterriorColors{engine::Color::white(), engine::Color::white(),
                                                 engine::Color::white()};
    engine::Ref<engine::Light> InterriorLamp;
    std::array<float, 3> InterriorLampIntensity{0.0f, 0.0f, 0.0f};
    std::vector<engine::MaterialPtr> CubeMappedBodyMaterials, CubeMappedGlassMaterials;

    void AdjustInterriorShaders() override;
    void AdjustExterriorShaders() override;
    void AdjustGarageShaders() override;
    void SetRace(int timeOfDayIndex, engine::Ref<IRoadReflections> reflections) override;

    float CubemapXRotation() const { return mCubemapXRotation; }
    const engine::CubemapPtr& CurrentCubeMap() const { return mCurrentCubeMap; }
    bool IsOpponentVehicle() const { return mIsOpponentVehicle; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void LookForRoadCubeMap();
    void ApplyCubeMap(const engine::CubemapPtr& map);
    void ApplyGarageLook();
    void ApplyTimeOfDay();
    void ApplyGlass(float reflect, const std::shared_ptr<engine::Texture>& main,
                    const std::shared_ptr<engine::Texture>& alpha);
    float Speed() const;

    bool mIsGarageScene = false;
    bool mIsOpponentVehicle = false;
    int mTimeOfDayIndex = 0;  // 0 morning, 1 evening, 2 midnight
    engine::Ref<IRoadReflections> mReflections;
    float mCubemapXRotation = 0.0f;
    std::int64_t mX = 0;
    RoadReflection mCurrent;  // empty info: no road stretch yet
    float mCubeMapRotationConstant = 0.5f;
    engine::CubemapPtr mCurrentCubeMap;
};

}  // namespace vd
