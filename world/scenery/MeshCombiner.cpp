/*
 * Merges the active child meshes of an object into one mesh per material list and switches the
 * source renderers off. Combine works in two passes: it first sorts the children into groups, then
 * builds a mesh for each group in the target at the same position in MergedObjects. Awake starts
 * it when Enabled is set, and the flag is cleared at the end so the work is done once.
 */
#include "world/scenery/MeshCombiner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/helpers/ZorvUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace vd {
namespace {

using Materials = std::vector<engine::MaterialPtr>;

// Same length and the same material objects at every position: order matters.
struct MaterialsHash {
    std::size_t operator()(const Materials& materials) const {
        // The multiplication makes the result depend on position, so the same materials in another
        // order normally hash differently. The unsigned arithmetic wraps on overflow, which is
        // well defined.
        std::uint32_t hash = 17;
        for (const auto& m : materials)
            hash = hash * 23u + static_cast<std::uint32_t>(std::hash<const void*>{}(m.get()));
        return hash;
    }
};

}  // namespace

// The copy constructor takes the target references as they stand, so each is passed through the
// clone map here.
void MeshCombiner::OnCloned(const engine::CloneMap& map) {
    for (auto& target : MergedObjects) map.Remap(target);
}

void MeshCombiner::Awake() {
    if (Enabled) Combine();
}

int MeshCombiner::Combine() {
    if (!Enabled) return 0;
    struct Group {
        Materials materials;
        std::vector<engine::MeshFilter*> filters;
    };
    std::vector<Group> groups;
    // The map only finds a group's position; the vector keeps the groups in the order they were
    // first met. That order decides which target a group gets, so the child order and the target
    // list must match.
    std::unordered_map<Materials, std::size_t, MaterialsHash> index;
    // Active children, read from their own flags: at the first activation the hierarchy's
    // flags below this object may not be updated yet.
    auto active = [root = gameObject()](const engine::GameObject* go) {
        // The walk stops at this object without testing it, so its own inactive flag does not
        // exclude the children.
        for (; go && go != root;) {
            if (!go->activeSelf()) return false;
            const engine::Transform* parent = go->transform()->parent();
            go = parent ? parent->gameObject() : nullptr;
        }
        return true;
    };
    for (engine::MeshFilter* filter :
         gameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!active(filter->gameObject())) continue;
        auto* renderer = filter->gameObject()->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->enabled() || renderer->sharedMaterials().empty()) continue;
        if (!filter->sharedMesh()) continue;
        const Materials& materials = renderer->sharedMaterials();
        // An existing entry is left alone and returned with added false. A new one stores the
        // group count before the push, which is the position the new group then takes: the third
        // distinct material list gets 2.
        auto [it, added] = index.emplace(materials, groups.size());
        if (added) groups.push_back({materials, {}});
        groups[it->second].filters.push_back(filter);
    }

    const std::string name = gameObject()->name();
    int combined = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // A target list shorter than the groups leaves the rest as they are.
        if (g >= MergedObjects.size()) {
            engine::Log::Warning("Meshcombiner has " + std::to_string(MergedObjects.size()) +
                                 " merged objects for " + std::to_string(groups.size()) +
                                 " material groups in " + name + "; the rest are skipped");
            // Later groups have no target either, so the loop ends here, while a null target
            // further down skips its own group alone.
            break;
        }
        std::vector<engine::CombineInstance> parts;
        for (engine::MeshFilter* filter : groups[g].filters) {
            engine::CombineInstance part;
            part.mesh = filter->sharedMesh();
            // The matrix takes the vertices into world space, so parts with different parents can
            // share one mesh.
            part.transform = filter->transform()->localToWorldMatrix();
            parts.push_back(part);
            if (auto* renderer = filter->gameObject()->GetComponent<engine::MeshRenderer>())
                renderer->SetEnabled(false);
        }
        engine::GameObject* target = MergedObjects[g].get();
        if (!target) {
            engine::Log::Warning("Meshcombiner error merged objects is null in " + name);
            continue;
        }
        auto* mf = target->GetComponent<engine::MeshFilter>();
        if (!mf) mf = target->AddComponent<engine::MeshFilter>();
        auto* mr = target->GetComponent<engine::MeshRenderer>();
        if (!mr) mr = target->AddComponent<engine::MeshRenderer>();
        if (!mf || !mr) {
            engine::Log::Warning("Meshcombiner mr or mf is null in " + name);
            continue;
        }
        mr->receiveShadows = false;
        mr->SetCastShadows(false);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->CombineMeshes(parts, true, true);
        mf->SetSharedMesh(mesh);
        mr->SetSharedMaterials(groups[g].materials);
        // Cancel the target's own world transform so the world-space mesh shows in place.
        engine::Transform* t = target->transform();
        // Read once before the three setters, since each of them changes the matrix it would
        // return.
        const engine::Matrix4x4 toLocal = t->worldToLocalMatrix();
        ZorvUtils& utils = ZorvUtils::Instance();
        t->SetLocalPosition(utils.GetPosition(toLocal));
        t->SetLocalRotation(utils.GetRotation(toLocal));
        t->SetLocalScale(utils.GetScale(toLocal));
        // Negating two axes equals a half turn about z, so (1, 1, 1) becomes (-1, -1, 1) and the
        // triangles keep their winding.
        if (CorrectScales) {
            engine::Vector3 s = t->localScale();
            t->SetLocalScale({-s.x, -s.y, s.z});
        }
        ++combined;
    }
    gameObject()->SetActive(true);
    // Cleared even if groups were skipped, so a later call returns 0 instead of merging again.
    Enabled = false;
    return combined;
}

}  // namespace vd
