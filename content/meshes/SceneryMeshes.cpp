/*
 * Builds the land and objects beside one road piece as a single mesh. Make creates a Scene, runs
 * the layout method for the kind and then builds the mesh from the Scene's builder. The layouts
 * take positions and sizes from one seeded Dice, so adding, removing or reordering a draw changes
 * whatever is placed after it. The surface chosen through On stays in force until the next On, so
 * a helper that adds faces directly has to choose its own first. A tunnel piece returns before the
 * first draw.
 */
#include "content/meshes/SceneryMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshBuilder.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace vd {

namespace {

using engine::Vector3;
using S = SceneryMeshes;

// A small deterministic generator, so a piece's scenery is the same every time it is made.
class Dice {
public:
    // The multiplication spreads neighbouring seeds apart. A state of 0 would stay 0 under the
    // shifts, and the added 1 keeps seed 0 from starting there.
    explicit Dice(std::uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    float Next() {
        mState ^= mState << 13, mState ^= mState >> 17, mState ^= mState << 5;
        // 24 bits are what a float holds exactly, so the result reaches 16777215/16777216 at most
        // and doesn't round up to 1.
        return static_cast<float>(mState & 0xFFFFFFu) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    float Side() { return Next() < 0.5f ? -1.0f : 1.0f; }

private:
    std::uint32_t mState;
};

// Collects the geometry of one piece in the piece's own space. It keeps a reference to the
// figures, which must outlive it.
class Scene {
public:
    explicit Scene(const S::Figures& f) : f(f), dice(f.seed), b(S::kSurfaces) {}

    void On(int surface) { b.SetSubMesh(surface); }

    // A box standing on the ground, turned about y.
    void Block(int surface, const Vector3& base, const Vector3& size, float yaw = 0.0f) {
        On(surface);
        // The base is the point on the ground and the box is centred over it, so yaw turns the box
        // about its own upright axis. The placement is reset afterwards because other helpers add
        // faces directly in piece space.
        b.SetPlacement(engine::Matrix4x4::TRS(base, engine::Quaternion::Euler(0.0f, yaw, 0.0f), {1, 1, 1}));
        b.StandingBox({0.0f, size.y * 0.5f, 0.0f}, size);
        b.ResetPlacement();
    }

    // from and to are distances from the road's middle, mirrored to both sides.
    void Ground(float from, float to, float y) {
        On(S::kGround);
        const float z0 = -f.length * 0.5f, z1 = f.length * 0.5f;
        for (float side : {-1.0f, 1.0f})
            b.Face({{side * from, y, z0}, {side * to, y, z0}, {side * to, y, z1}, {side * from, y, z1}}, Vector3::up());
    }

    // The foliage starts a little below the trunk's top so no gap shows: at height 8 the trunk
    // ends at 2.4 and the cone runs from 2 to 8.
    void Tree(float x, float z) {
        const float height = dice.Range(5.0f, 10.0f);
        Block(S::kRock, {x, 0.0f, z}, {0.35f, height * 0.3f, 0.35f});
        On(S::kFoliage);
        b.Cone({x, height * 0.25f, z}, height * 0.28f, 0.0f, height * 0.75f, 6);
    }

    void Cactus(float x, float z) {
        const float height = dice.Range(2.0f, 4.5f);
        Block(S::kFoliage, {x, 0.0f, z}, {0.4f, height, 0.4f});
        for (float side : {-1.0f, 1.0f}) {
            // Each arm is left out three times in ten. An arm is a level box from the trunk
            // outward and an upright one at its end, both starting at the same height.
            if (dice.Next() < 0.3f) continue;
            const float at = height * dice.Range(0.35f, 0.6f), reach = dice.Range(0.5f, 0.8f);
            Block(S::kFoliage, {x + side * reach * 0.5f, at, z}, {reach, 0.3f, 0.3f});
            Block(S::kFoliage, {x + side * reach, at, z}, {0.3f, dice.Range(0.6f, 1.4f), 0.3f});
        }
    }

    // A street lamp beside the road: a post, an arm reaching over the road and the head.
    void StreetLamp(float side, float z) {
        // With a half width of 8.2 the post stands at 9.2 and the head hangs at 7.0, inside the
        // road's edge.
        const float x = side * (f.roadHalfWidth + 1.0f), height = 9.0f, reach = 2.2f;
        Block(S::kMetal, {x, 0.0f, z}, {0.2f, height, 0.2f});
        On(S::kMetal);
        b.Box({x - side * reach * 0.5f, height - 0.1f, z}, {reach, 0.12f, 0.12f});
        On(S::kLamp);
        b.Box({x - side * reach, height - 0.25f, z}, {0.7f, 0.18f, 0.35f});
    }

    void Sign(float side, float z) {
        const float x = side * (f.roadHalfWidth + 4.0f);
        for (float dx : {-1.8f, 1.8f}) Block(S::kMetal, {x + dx, 0.0f, z}, {0.15f, 5.5f, 0.15f});
        On(S::kSign);
        b.Box({x, 4.2f, z - 0.1f}, {5.0f, 2.6f, 0.12f});
    }

    // Depth runs across the road and frontage along it. The wall starts 6 to 9 m from the road's
    // edge, and the windows float 3 cm in front of it so the two don't share a plane.
    void Building(float side, float z, float depth, float frontage, float height) {
        const float near = f.roadHalfWidth + 6.0f + dice.Range(0.0f, 3.0f);
        const float x = side * (near + depth * 0.5f);
        Block(S::kBuilding, {x, 0.0f, z}, {depth, height, frontage});
        // The windows on the face toward the road, one floor every 3.5 m.
        const float face = side * near - side * 0.03f;
        // A height of 20 gives int(18.5 / 3.5) = 5 floors, and a frontage of 20 gives int(19 / 3)
        // = 6 columns, 3.33 m apart.
        const int floors = std::max(1, static_cast<int>((height - 1.5f) / 3.5f));
        const int columns = std::max(1, static_cast<int>((frontage - 1.0f) / 3.0f));
        const float step = frontage / static_cast<float>(columns);
        for (int fl = 0; fl < floors; ++fl) {
            const float y0 = 1.8f + 3.5f * static_cast<float>(fl), y1 = y0 + 1.8f;
            // Matters only where the minimum of one floor is forced on a wall lower than 4.1 m,
            // since the first window row ends at 3.6.
            if (y1 > height - 0.5f) break;
            for (int c = 0; c < columns; ++c) {
                const float zc = z - frontage * 0.5f + step * (static_cast<float>(c) + 0.5f);
                // Lit and dark windows are different sub-meshes, so the surface is chosen anew for
                // each window.
                On(dice.Next() < 0.45f ? S::kLitWindow : S::kWindow);
                b.Face({{face, y0, zc - 0.8f}, {face, y1, zc - 0.8f}, {face, y1, zc + 0.8f}, {face, y0, zc + 0.8f}},
                       {-side, 0.0f, 0.0f});
            }
        }
    }

    // Each side from the road's edge outward.
    void Highway() {
        // The ground begins half a metre inside the road's edge and 8 cm lower, so the overlap
        // hides the joint.
        Ground(f.roadHalfWidth - 0.5f, 260.0f, -0.08f);
        if (f.tunnel) return;
        const float z0 = -f.length * 0.5f;
        // A few low hills far out: they cover much of the frame, so they are few.
        for (int i = 0; i < 3; ++i) {
            On(S::kGround);
            const float side = dice.Side();
            b.Cone({side * dice.Range(150.0f, 230.0f), -0.5f, z0 + dice.Range(0.0f, f.length)}, dice.Range(40.0f, 70.0f),
                   dice.Range(5.0f, 12.0f), dice.Range(10.0f, 22.0f), 7);
        }
        for (int i = 0; i < 30; ++i) {
            const float side = dice.Side();
            Tree(side * (f.roadHalfWidth + dice.Range(6.0f, 70.0f)), z0 + dice.Range(0.0f, f.length));
        }
        // Each side has a lamp every 64 m, the left shifted by half of that, so a lamp comes every
        // 32 m on alternating sides.
        for (float z = z0 + 16.0f; z < -z0; z += 64.0f) StreetLamp(1.0f, z), StreetLamp(-1.0f, z + 32.0f);
        Sign(1.0f, z0 + dice.Range(100.0f, 400.0f));
    }

    void Desert() {
        Ground(f.roadHalfWidth - 0.5f, 300.0f, -0.08f);
        if (f.tunnel) return;
        const float z0 = -f.length * 0.5f;
        for (int i = 0; i < 7; ++i) {
            On(S::kGround);
            const float side = dice.Side();
            b.Cone({side * dice.Range(30.0f, 110.0f), -0.3f, z0 + dice.Range(0.0f, f.length)}, dice.Range(12.0f, 30.0f),
                   dice.Range(2.0f, 6.0f), dice.Range(2.5f, 7.0f), 8);
        }
        // The top radius is three quarters of the base, which leaves a flat top instead of a peak.
        for (int i = 0; i < 2; ++i) {
            On(S::kRock);
            const float side = dice.Side(), r = dice.Range(40.0f, 70.0f);
            b.Cone({side * dice.Range(170.0f, 280.0f), -0.5f, z0 + dice.Range(0.0f, f.length)}, r, r * 0.75f,
                   dice.Range(25.0f, 55.0f), 9);
        }
        for (int i = 0; i < 40; ++i) {
            // One size s scales all three sides, so a rock keeps roughly its proportions; the base
            // sinks 10 cm into the ground.
            const float side = dice.Side(), s = dice.Range(0.5f, 2.5f);
            Block(S::kRock, {side * (f.roadHalfWidth + dice.Range(4.0f, 60.0f)), -0.1f, z0 + dice.Range(0.0f, f.length)},
                  {s * dice.Range(0.8f, 1.6f), s * dice.Range(0.5f, 1.0f), s}, dice.Range(0.0f, 90.0f));
        }
        for (int i = 0; i < 30; ++i)
            Cactus(dice.Side() * (f.roadHalfWidth + dice.Range(5.0f, 45.0f)), z0 + dice.Range(0.0f, f.length));
        for (float z = z0 + 40.0f; z < -z0; z += 128.0f) StreetLamp(1.0f, z);
    }

    void City() {
        On(S::kPavement);
        const float z0 = -f.length * 0.5f, z1 = -z0;
        for (float side : {-1.0f, 1.0f}) {
            // RoadMeshes sets its kerb 0.3 m wide and 0.15 m high from the road's edge outward, so
            // the pavement meets the kerb's outer side at the same height. Change the two
            // together.
            const float a = side * (f.roadHalfWidth + 0.3f), c = side * (f.roadHalfWidth + 6.0f);
            b.Face({{a, 0.15f, z0}, {c, 0.15f, z0}, {c, 0.15f, z1}, {a, 0.15f, z1}}, Vector3::up());
        }
        Ground(f.roadHalfWidth + 6.0f, 200.0f, 0.0f);
        if (f.tunnel) return;
        for (float side : {-1.0f, 1.0f}) {
            float z = z0;
            // The plot is cut to what remains of the piece, so no building reaches into the next
            // one: with 10 m left the plot is 10 and the wall 8. Stopping at 8 m or less avoids
            // slivers and means each pass moves z forward.
            while (z < z1 - 8.0f) {
                const float frontage = std::min(dice.Range(14.0f, 30.0f), z1 - z);
                // One building in five is a tower.
                const float height = dice.Next() < 0.2f ? dice.Range(35.0f, 70.0f) : dice.Range(8.0f, 28.0f);
                Building(side, z + frontage * 0.5f, dice.Range(12.0f, 22.0f), frontage - 2.0f, height);
                z += frontage + dice.Range(0.0f, 6.0f);
            }
        }
        for (float z = z0 + 8.0f; z < z1; z += 32.0f) StreetLamp(1.0f, z), StreetLamp(-1.0f, z + 16.0f);
    }

    MeshBuilder& builder() { return b; }

private:
    const S::Figures& f;
    Dice dice;
    MeshBuilder b;
};

}  // namespace

// Matches the start of the name, case included, so "DesertNight" is a desert and an empty name a
// highway.
SceneryKind SceneryMeshes::KindOf(std::string_view scene) {
    if (scene.starts_with("Desert")) return SceneryKind::Desert;
    if (scene.starts_with("City")) return SceneryKind::City;
    return SceneryKind::Highway;
}

std::shared_ptr<SceneryMeshes> SceneryMeshes::Make(const Figures& figures) {
    Scene scene(figures);
    switch (figures.kind) {
        case SceneryKind::Highway: scene.Highway(); break;
        case SceneryKind::Desert: scene.Desert(); break;
        case SceneryKind::City: scene.City(); break;
    }
    auto m = std::make_shared<SceneryMeshes>();
    m->mesh = scene.builder().Build("Scenery");
    return m;
}

}  // namespace vd
