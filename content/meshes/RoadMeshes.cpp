/*
 * Turns a road piece's cross-section into meshes of flat strips and boxes centred on the origin,
 * and paints the noise texture for the asphalt. Make takes the carriageway's edge from EdgeX once
 * and uses it for asphalt, shoulders and edge lines, so these meet without a gap. Rails or kerbs
 * stand just outside the full width instead.
 */
#include "content/meshes/RoadMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/meshes/MeshBuilder.h"

namespace vd {

namespace {

using engine::Vector3;

// A flat strip on the road from x0 to x1 over [z0, z1], a little above the asphalt.
void Strip(MeshBuilder& b, float x0, float x1, float z0, float z1, float y) {
    b.Face({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, Vector3::up());
}

// Lays whole periods only: 512 m gives 64 dashes, the first from z -255 to -252. The 1 m lead-in
// and the 4 m left after the last dash join into the usual 5 m gap where two such pieces meet.
void Dashed(MeshBuilder& b, float x, float width, float length, float y) {
    const int dashes = static_cast<int>(std::floor(length / RoadMeshes::kDashPeriod));
    const float start = -length * 0.5f;
    for (int i = 0; i < dashes; ++i) {
        const float z0 = start + static_cast<float>(i) * RoadMeshes::kDashPeriod + 1.0f;
        Strip(b, x - width * 0.5f, x + width * 0.5f, z0, z0 + RoadMeshes::kDash, y);
    }
}

// A hash of two integers into [0, 1).
float Noise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic, so the products wrap; in signed integers the overflow would be
    // undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0f;
}

}  // namespace

// Lanes are taken as evenly spaced. Middles at -6, -2, 2, 6 on a 16.4 m road give min(6 + 2, 8.2 -
// 0.2) = 8. The second bound leaves at least 0.2 m of shoulder; with fewer than two lanes there is
// no spacing to measure, so a share of the width serves.
float RoadMeshes::EdgeX(const RoadSurfaceFigures& f) {
    if (f.lanes.size() < 2) return f.width * 0.4f;
    const float lane = f.lanes[1] - f.lanes[0];
    return std::min(std::max(std::abs(f.lanes.front()), std::abs(f.lanes.back())) + lane * 0.5f, f.width * 0.5f - 0.2f);
}

std::shared_ptr<RoadMeshes> RoadMeshes::Make(const RoadSurfaceFigures& f) {
    auto m = std::make_shared<RoadMeshes>();
    const float half = f.width * 0.5f, z0 = -f.length * 0.5f, z1 = f.length * 0.5f;
    const float edge = EdgeX(f);

    MeshBuilder asphalt;
    asphalt.SetPlanarUv({1.0f / kTile, 0, 0}, {0, 0, 1.0f / kTile});
    Strip(asphalt, -edge, edge, z0, z1, 0.0f);
    m->asphalt = asphalt.Build("RoadAsphalt");

    MeshBuilder shoulders;
    shoulders.SetPlanarUv({1.0f / kTile, 0, 0}, {0, 0, 1.0f / kTile});
    Strip(shoulders, -half, -edge, z0, z1, 0.0f);
    Strip(shoulders, edge, half, z0, z1, 0.0f);
    m->shoulders = shoulders.Build("RoadShoulders");

    // One centimetre up, so the markings don't flicker against the asphalt in the same plane.
    const float lift = 0.01f, w = f.lineWidth;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list. laneLines[i]
    // lies between lanes i and i + 1, the middle gap included.
    for (std::size_t i = 0; i + 1 < f.lanes.size(); ++i) {
        MeshBuilder line;
        const float x = 0.5f * (f.lanes[i] + f.lanes[i + 1]);
        Dashed(line, x, w, f.length, lift);
        m->laneLines.push_back(line.Build("RoadLaneLine"));
    }
    MeshBuilder middle;
    // Four lanes pick the gap between lanes 1 and 2; three lanes pick the one between 0 and 1.
    const float x = f.lanes.size() >= 2 ? 0.5f * (f.lanes[f.lanes.size() / 2 - 1] + f.lanes[f.lanes.size() / 2]) : 0.0f;
    Strip(middle, x - 0.14f - w * 0.5f, x - 0.14f + w * 0.5f, z0, z1, lift);
    Strip(middle, x + 0.14f - w * 0.5f, x + 0.14f + w * 0.5f, z0, z1, lift);
    m->middleDouble = middle.Build("RoadMiddleLine");
    MeshBuilder edges;
    for (float side : {-1.0f, 1.0f}) Strip(edges, side * edge - w, side * edge + w, z0, z1, lift);
    m->edgeLines = edges.Build("RoadEdgeLines");

    MeshBuilder rails;
    if (f.kerbs) {
        // A kerb a hand high along each edge; the pavement beyond belongs to the scenery.
        for (float side : {-1.0f, 1.0f})
            rails.StandingBox({side * (half + 0.15f), 0.075f, 0.0f}, {0.3f, 0.15f, f.length});
    } else {
        // A steel beam on posts every 12 m, on the road's side of each edge (posts closer set
        // cost more faces than they add to the look).
        const float beamTop = std::min(f.railHeight, 0.8f), beamHeight = 0.32f;
        // A railHeight of 1 is cut to 0.8, so the beam spans y 0.48 to 0.8.
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (half + 0.1f);
            rails.Box({x, beamTop - beamHeight * 0.5f, 0.0f}, {0.08f, beamHeight, f.length});
            for (float z = z0 + 2.0f; z < z1; z += 12.0f)
                rails.StandingBox({x + side * 0.1f, beamTop * 0.5f, z}, {0.12f, beamTop, 0.12f});
        }
    }
    m->rails = rails.Build("RoadRails");
    return m;
}

std::shared_ptr<engine::Texture2D> RoadMeshes::AsphaltTexture() {
    // Painted on the first call and then shared, so a change made through one caller's pointer
    // shows for all of them.
    static const std::shared_ptr<engine::Texture2D> texture = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<engine::Texture2D>(kSize, kSize);
        t->SetName("Asphalt");
        t->wrapMode = engine::TextureWrapMode::Repeat;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Fine grain over a coarser mottle, both wrapping at the tile's edges.
                const float fine = Noise(x, y, 17u) - 0.5f;
                const float coarse = Noise(x / 8 % (kSize / 8), y / 8 % (kSize / 8), 91u) - 0.5f;
                // The two noises move v by at most 0.05, so after the 0.95 factor the grey stays
                // between 0.9025 and 0.9975 and doesn't clip at white.
                const float v = 1.0f + 0.06f * fine + 0.04f * coarse;
                t->SetPixel(x, y, engine::Color(v * 0.95f, v * 0.95f, v * 0.95f, 1.0f));
            }
        t->Apply();
        return t;
    }();
    return texture;
}

}  // namespace vd
