/*
 * Maps roadside colliders to their reflection info through one process-wide registry and settles
 * which cube map an info shows. Awake enters the object's collider, Find looks it up, and GetCube
 * picks the map on its first call and repeats that choice afterwards.
 */
#include "world/road/RoadCubeMapInfo.h"

#include <unordered_map>

#include "engine/core/GameObject.h"

namespace vd {
namespace {

using Registry = std::unordered_map<engine::Ref<engine::BoxCollider>, engine::Ref<RoadCubeMapInfo>>;

// Kept for the process, as the car looks colliders up across scenes; weak on both sides.
Registry& CubeMapsDictionary() {
    static Registry registry;
    return registry;
}

}  // namespace

RoadCubeMapInfo* RoadCubeMapInfo::Find(const engine::BoxCollider* collider) {
    if (!collider || !collider->IsAlive()) return nullptr;
    Registry& registry = CubeMapsDictionary();
    // The cast only serves to form the key; the collider is not written to.
    auto it =
        registry.find(engine::Ref<engine::BoxCollider>(const_cast<engine::BoxCollider*>(collider)));
    if (it == registry.end()) return nullptr;
    if (RoadCubeMapInfo* info = it->second.get()) return info;
    registry.erase(it);
    return nullptr;
}

// Waking resets the choice to Cube, so the next GetCube picks again.
void RoadCubeMapInfo::Awake() {
    Registry& registry = CubeMapsDictionary();
    // Drop what earlier scenes left behind.
    std::erase_if(registry, [](const auto& entry) { return !entry.first || !entry.second; });
    if (auto* box = GetComponent<engine::BoxCollider>())
        registry[engine::Ref<engine::BoxCollider>(box)] = engine::Ref<RoadCubeMapInfo>(this);
    mCurrentCubeMap = Cube;
    mInitialized = false;
}

void RoadCubeMapInfo::Init(const LightingPreset& preset) {
    mCurrentCubeMap = Cube;
    const bool morning = preset.index == 0 || preset.index == 1;
    // Preset 1 with variant 1 gives Cube2, while preset 2 with variant 1 stays on Cube.
    if (morning && preset.normalizedIndex == 1 && Cube2) mCurrentCubeMap = Cube2;
    mInitialized = true;
}

const engine::CubemapPtr& RoadCubeMapInfo::GetCube(const LightingPreset& preset) {
    if (!mInitialized) Init(preset);
    return mCurrentCubeMap;
}

}  // namespace vd
