#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace vd {

// What a road piece's drawn surface is made from: its cross-section and where its lanes run.
struct RoadSurfaceFigures {
    float length = 512.0f;        // along z, the piece spanning [-length/2, length/2]
    float width = 16.4f;          // the road's top, its middle at x 0, at y 0
    float lineWidth = 0.15f;
    float railHeight = 1.0f;      // the guard rails, standing on the road's edges
    std::vector<float> lanes;     // the lanes' middles, left to right
    bool kerbs = false;           // a city street: kerbs and pavements instead of guard rails
};

// The drawn road of one piece: the asphalt with its texture tiled along the road, the
// shoulders outside the edge lines, the markings and the guard rails (or kerbs). Every mesh
// is in the piece's own space.
struct RoadMeshes {
    engine::MeshPtr asphalt;
    engine::MeshPtr shoulders;
    std::vector<engine::MeshPtr> laneLines;  // dashed, between neighbouring lanes, left to right
    engine::MeshPtr middleDouble;            // the solid double line between the ways of a two-way road
    engine::MeshPtr edgeLines;               // solid, along both edges of the carriageway
    engine::MeshPtr rails;                   // posts and beams, or kerbs

    static constexpr float kTile = 6.0f;     // metres of road one asphalt tile covers
    static constexpr float kDash = 3.0f;     // a dash and the gap after it: 3 m on 5 m off,
    static constexpr float kDashPeriod = 8.0f;  // so every 16 m segment starts alike

    // The carriageway's edge: half a lane beyond the outer lanes' middles.
    static float EdgeX(const RoadSurfaceFigures& f);

    static std::shared_ptr<RoadMeshes> Make(const RoadSurfaceFigures& figures);
    // Grey noise around white, a few percent either way: the material's colour tints it.
    static std::shared_ptr<engine::Texture2D> AsphaltTexture();
};

}  // namespace vd
