#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace vd {

// Merges the child meshes of a scenery group into one world-space mesh per material set when
// the scene loads. Children whose renderers share the same ordered material array form a
// group; group g goes into MergedObjects[g].
class MeshCombiner : public engine::Behaviour {
public:
    MeshCombiner() = default;
    MeshCombiner(const MeshCombiner& other) = default;

    bool Enabled = false;        // combine at creation; cleared afterwards
    bool CorrectScales = false;  // negate the merged objects' x and y scale
    std::vector<engine::Ref<engine::GameObject>> MergedObjects;

    // The number of groups combined into a target.
    int Combine();

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

// The same component under its second name.
class MeshCombiner2 : public MeshCombiner {
public:
    MeshCombiner2() = default;
    MeshCombiner2(const MeshCombiner2& other) = default;
};

}  // namespace vd
