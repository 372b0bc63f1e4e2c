/*
 * Builds road pieces from the registered templates, applies a race's way and time of day to them,
 * and inspects the meshes and materials that result. Piece does the building and applying; Shown,
 * MeshOf and Quads then look up child nodes by name and count what they draw. RoadTemplates must
 * be registered before a piece can be found, which SetUp does for each fixture test. The scenery
 * generator is also tested directly, without pieces or an engine fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/meshes/RoadMeshes.h"
#include "content/meshes/SceneryMeshes.h"
#include "content/roads/RoadTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "content/roads/RoadRaceLook.h"
#include "profile/RaceContext.h"

namespace vd {
namespace {

// Sets just the way and the time of day; the other fields keep the defaults of RaceContext.
RaceContext Race(bool twoWay, RaceContext::ETimeOfDayType time) {
    RaceContext race;
    race.Way = twoWay ? RaceContext::EWayType::eTWO_WAY : RaceContext::EWayType::eONE_WAY;
    race.TimeOfDay = time;
    return race;
}

class RoadLookTest : public ::testing::Test {
protected:
    // A failed registration ends the test here, before its body runs.
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        ASSERT_TRUE(RoadTemplates::RegisterAll());
    }

    // A fresh piece, laid for this race.
    static engine::Transform* Piece(const char* scene, const char* name, const RaceContext& race) {
        // An unknown scene or piece name gives null, which the tests assert against before using
        // the piece.
        const auto data = RoadTemplates::Scene(scene);
        if (!data) return nullptr;
        for (const RoadPieceData& piece : data->Pieces)
            if (piece.Name == name) {
                engine::GameObject* go = RoadTemplates::BuildPiece(*data, piece);
                // The race is applied after building, because the look is a component of the
                // finished piece. The result of GetComponent is used unchecked, so BuildPiece has
                // to have added a RoadRaceLook.
                go->GetComponent<RoadRaceLook>()->Apply(race);
                return go->transform();
            }
        return nullptr;
    }
    // Null means either that the node is missing or that it is switched off. Only the node's own
    // switch is looked at, not those of its parents.
    static const engine::Mesh* Shown(engine::Transform* piece, const char* node) {
        engine::Transform* t = piece->Find(node);
        return t && t->gameObject()->activeSelf() ? MeshOf(piece, node) : nullptr;
    }
    // Finds the mesh whether or not its node is switched on. The raw pointer does not keep the
    // mesh alive, so use it only while the piece still holds it.
    static const engine::Mesh* MeshOf(engine::Transform* piece, const char* node) {
        engine::Transform* t = piece->Find(node);
        return t ? t->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh().get() : nullptr;
    }
    // A quad is two triangles, so six indices: 12 indices give 2. Only surface 0 is counted, and
    // the mesh must not be null.
    static int Quads(const engine::Mesh* mesh) { return static_cast<int>(mesh->GetTriangles(0).size() / 6); }

    // Constructed before SetUp and destroyed after the test body, anew for each test.
    engine::testkit::EngineFixture fx;
};

// Dashes between the lanes of one way, a solid double line between the two ways of a two-way
// road, solid lines along both edges of the carriageway.
TEST_F(RoadLookTest, TheMarkingsFollowTheWay) {
    for (bool twoWay : {false, true}) {
        SCOPED_TRACE(twoWay ? "two-way" : "one-way");
        engine::Transform* piece = Piece("Highway", "Highway1", Race(twoWay, RaceContext::ETimeOfDayType::eMORNING));
        ASSERT_NE(piece, nullptr);
        // The piece is 512 long and the cast drops a part period: a period of 10, for example,
        // would give 51 dashes.
        const int dashes = static_cast<int>(512.0f / RoadMeshes::kDashPeriod);
        for (const char* side : {"LaneLine0", "LaneLine2"}) {
            ASSERT_NE(Shown(piece, side), nullptr) << side;
            EXPECT_EQ(Quads(MeshOf(piece, side)), dashes) << side;
        }
        // The way decides which of two nodes is on: MiddleLine for two-way, LaneLine1 for one-way.
        // The other must be off, or both markings would lie on the road together.
        const engine::Mesh* middle = Shown(piece, twoWay ? "MiddleLine" : "LaneLine1");
        ASSERT_NE(middle, nullptr);
        EXPECT_EQ(Shown(piece, twoWay ? "LaneLine1" : "MiddleLine"), nullptr) << "one middle marking at a time";
        // The solid double line is two long quads, and the dashed one has a quad for each dash.
        // The length check below is needed because two short quads would also count as 2.
        EXPECT_EQ(Quads(middle), twoWay ? 2 : dashes);
        if (twoWay) {
            EXPECT_NEAR(middle->bounds().size().z, 512.0f, 0.01f);
        }
        const engine::Mesh* edges = MeshOf(piece, "EdgeLines");
        ASSERT_NE(edges, nullptr);
        EXPECT_EQ(Quads(edges), 2);
        // Half a lane outside the outer lanes, inside the road.
        const float lane = Config::Game::Lines[1] - Config::Game::Lines[0];
        // With lanes 4 apart, for example, the edge line would be expected 2 beyond the centre of
        // the last lane, give or take 0.2.
        EXPECT_NEAR(edges->bounds().max().x, Config::Game::Lines.back() + lane * 0.5f, 0.2f);
        EXPECT_LT(edges->bounds().max().x, 8.2f);
        for (const char* part : {"RoadSurface", "Shoulders", "Rails", "Scenery"})
            EXPECT_NE(MeshOf(piece, part), nullptr) << part;
    }
}

// A surface past the mesh's last one counts as 0 triangles, so the checks for absent buildings
// hold whether the surface is empty or does not exist.
int Triangles(const engine::Mesh& mesh, int surface) {
    return surface < mesh.subMeshCount() ? static_cast<int>(mesh.GetTriangles(surface).size() / 3) : 0;
}

// Each map has its own land beside the road.
TEST(SceneryMeshes, EachMapHasItsOwnLand) {
    using M = SceneryMeshes;
    // The seed is fixed, so the counts below are the same on every run. Only kind and seed are
    // set; the other figures keep their defaults.
    const auto make = [](SceneryKind kind) {
        M::Figures f;
        f.kind = kind;
        f.seed = 7;
        return M::Make(f);
    };
    const auto highway = make(SceneryKind::Highway), desert = make(SceneryKind::Desert), city = make(SceneryKind::City);
    EXPECT_GT(Triangles(*highway->mesh, M::kFoliage), 100) << "trees";
    EXPECT_GT(Triangles(*highway->mesh, M::kLamp), 0) << "lamp posts";
    EXPECT_GT(Triangles(*highway->mesh, M::kSign), 0) << "a sign";
    EXPECT_EQ(Triangles(*highway->mesh, M::kBuilding), 0);
    EXPECT_GT(Triangles(*desert->mesh, M::kRock), 100) << "rocks and mesas";
    EXPECT_GT(Triangles(*desert->mesh, M::kFoliage), 50) << "cacti";
    EXPECT_EQ(Triangles(*desert->mesh, M::kBuilding), 0);
    EXPECT_GT(Triangles(*city->mesh, M::kBuilding), 100) << "buildings";
    EXPECT_GT(Triangles(*city->mesh, M::kLitWindow), 50);
    EXPECT_GT(Triangles(*city->mesh, M::kWindow), 50);
    EXPECT_GT(Triangles(*city->mesh, M::kPavement), 0);
    // Buildings of several heights, clear of the road and its pavements.
    EXPECT_GT(city->mesh->bounds().max().y, 30.0f);
    // The same seed makes the same piece; another seed another.
    EXPECT_EQ(make(SceneryKind::City)->mesh->vertices(), city->mesh->vertices());
    // The kind is the same as the city above, so the seed alone must account for the different
    // vertices.
    M::Figures other;
    other.kind = SceneryKind::City;
    other.seed = 8;
    EXPECT_NE(M::Make(other)->mesh->vertices(), city->mesh->vertices());
}

// The lamps and the lit windows glow from the evening on and not by day; a tunnel is lit whatever
// the time.
TEST_F(RoadLookTest, LampsAndWindowsLightAtNight) {
    for (auto time : {RaceContext::ETimeOfDayType::eMORNING, RaceContext::ETimeOfDayType::eMIDNIGHT}) {
        const bool night = time == RaceContext::ETimeOfDayType::eMIDNIGHT;
        SCOPED_TRACE(night ? "midnight" : "morning");
        engine::Transform* piece = Piece("City", "City1A", Race(false, time));
        ASSERT_NE(piece, nullptr);
        auto* scenery = piece->Find("Scenery")->gameObject()->GetComponent<engine::MeshRenderer>();
        const auto& materials = scenery->sharedMaterials();
        // Materials are looked up by surface number below, so the count must match before any of
        // them is indexed.
        ASSERT_EQ(materials.size(), static_cast<std::size_t>(SceneryMeshes::kSurfaces));
        for (int lit : {SceneryMeshes::kLitWindow, SceneryMeshes::kLamp}) {
            const engine::Material& m = *materials[static_cast<std::size_t>(lit)];
            // HasProperty is asked first, so a material without _Emission counts as not glowing
            // and its value is never read.
            const bool glows = m.HasProperty("_Emission") && m.GetFloat("_Emission") > 0.5f;
            EXPECT_EQ(glows, night) << m.name();
        }
        // By day a lit window is as dark as the others.
        EXPECT_EQ(materials[SceneryMeshes::kLitWindow]->color() == materials[SceneryMeshes::kWindow]->color(), !night);
        // The time changes with the loop but the expectation does not: the tunnel's lamps must be
        // above 0.5 in the morning as well as at midnight.
        engine::Transform* tunnel = Piece("City", "CityTunnel", Race(false, time));
        ASSERT_NE(tunnel, nullptr);
        engine::Transform* lamps = tunnel->Find("TunnelLamps");
        ASSERT_NE(lamps, nullptr);
        EXPECT_GT(lamps->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetFloat("_Emission"), 0.5f);
    }
}

}  // namespace
}  // namespace vd
