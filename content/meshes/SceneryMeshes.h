#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace vd {

// The kinds of land a race is driven through.
enum class SceneryKind { Highway, Desert, City };

// What stands beside one road piece, made once per piece from its map, its length and a seed
// (so every copy of a piece looks alike and the pieces differ): one mesh whose sub-meshes are the
// surfaces below, each drawn with its own material.
struct SceneryMeshes {
    // Near things first and the ground last, so the ground's hidden pixels are never shaded.
    enum Surface {
        kFoliage,    // trees, cacti
        kRock,       // rocks, mesas, tree trunks
        kBuilding,   // walls and roofs
        kWindow,     // windows that stay dark
        kLitWindow,  // windows lit at night
        kMetal,      // lamp posts, sign posts
        kLamp,       // the lamps' heads
        kSign,       // sign boards
        kPavement,   // a city's pavements
        kGround,     // verges, sand, park lawn, hills, dunes
        kSurfaces
    };

    engine::MeshPtr mesh;

    struct Figures {
        SceneryKind kind = SceneryKind::Highway;
        float length = 512.0f;     // along z, the piece spanning [-length/2, length/2]
        float roadHalfWidth = 8.2f;
        std::uint32_t seed = 1;
        bool tunnel = false;       // a piece wholly under a roof keeps only its ground
    };
    static std::shared_ptr<SceneryMeshes> Make(const Figures& figures);
    static SceneryKind KindOf(std::string_view scene);  // "Desert" and "City"; the rest is highway
};

}  // namespace vd
