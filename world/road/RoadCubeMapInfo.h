#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Cubemap.h"

namespace vd {

// Tells the player's car which reflection map to use while it drives past a roadside collider.
// Every info registers its object's collider; the car's reflection ray looks the hit collider
// up with Find (through the time of day, which knows the lighting preset in use). The map is
// picked at the first look-up, with the preset in use then.
class RoadCubeMapInfo : public engine::Behaviour {
public:
    // The lighting preset in use: its index (0 and 1 are the morning presets) and its variant.
    struct LightingPreset {
        int index = -1;
        int normalizedIndex = 0;
    };

    // The info of a collider. Entries of destroyed infos or colliders read as absent.
    static RoadCubeMapInfo* Find(const engine::BoxCollider* collider);

    RoadCubeMapInfo() = default;
    RoadCubeMapInfo(const RoadCubeMapInfo& other) = default;

    engine::CubemapPtr Cube;
    engine::CubemapPtr Cube2;  // for the second morning variant; may be empty
    float RotationSpeedConstant = 0.5f;

    // Picks Cube2 on a second-variant morning preset when it is set, else Cube.
    void Init(const LightingPreset& preset);
    // Runs Init first when it has not run.
    const engine::CubemapPtr& GetCube(const LightingPreset& preset);
    const engine::CubemapPtr& CurrentCubeMap() const { return mCurrentCubeMap; }
    bool Initialized() const { return mInitialized; }

    void Awake() override;

private:
    engine::CubemapPtr mCurrentCubeMap;
    bool mInitialized = false;
};

}  // namespace vd
