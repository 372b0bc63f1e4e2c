/*
 * Checks road data from its JSON text through to the objects built in the engine. The loader tests
 * parse the default files, then feed in edited copies of the city file and look for the exact
 * error text. One registration test runs against a temporary folder holding a single bad file. The
 * remaining tests share a fixture that registers the default data first, since placing pieces and
 * instantiating markers depend on it; they then measure the placed objects with rays, child
 * lookups and component checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/roads/RoadTemplateLoader.h"
#include "content/roads/RoadTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "tests/content/ContentFileSupport.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadPieceTables.h"

namespace vd {
namespace {

using json = nlohmann::json;

using testing::ReadText;

// Reads and parses the default city file anew on each call, so a caller may damage the returned
// value without affecting the next one.
json GoodCity() {
    return json::parse(ReadText(RoadTemplateLoader::DefaultRoadsFolder() / "City.json"));
}

using testing::Joined;

TEST(RoadTemplateLoader, EverySceneFileMatchesItsPieceTable) {
    const RoadTemplateLoader::Set set =
        RoadTemplateLoader::LoadAll(RoadTemplateLoader::DefaultRoadsFolder());
    // Stops here with the loader's own messages on failure, because the checks below would say
    // little about a set that did not load.
    ASSERT_TRUE(set.ok()) << Joined(set.errors);
    ASSERT_EQ(set.scenes.size(), 3u);
    for (const RoadSceneData& scene : set.scenes) {
        const RoadPieceTable* table = RoadPieceTables::Find(scene.Scene);
        ASSERT_NE(table, nullptr) << scene.Scene;
        // The loop below indexes both lists with the same i, so a difference in size has to end
        // the test before it.
        ASSERT_EQ(scene.Pieces.size(), table->Pieces.size());
        for (std::size_t i = 0; i < scene.Pieces.size(); ++i) {
            EXPECT_EQ(scene.Pieces[i].Name, table->Pieces[i].Name);
            // A piece's Id equals its index in the list. Code that looks a piece up by Id can
            // therefore index Pieces directly.
            EXPECT_EQ(scene.Pieces[i].Id, static_cast<int>(i));
        }
    }
    ASSERT_EQ(set.markers.size(), 2u);
    EXPECT_EQ(set.markers[0].Name, "CheckPoint");
    EXPECT_EQ(set.markers[1].Name, "FinishCheckPoint");
}

TEST(RoadTemplateLoader, EveryBadValueNamesItsFileAndField) {
    // One broken value: edit damages a good city document in place, and message is text that must
    // appear among the resulting errors.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        // Matched as a substring, so it may stop early. The fractional length case ends at
        // "Pieces[1].Length:" and accepts whatever reason follows.
        const char* message;
    };
    // Values are picked to break one rule where possible. A length of 200 lies inside [144, 2048]
    // but is 12 * 16 + 8, so it fails on the grid alone; 128 is 8 * 16, so it is on the grid and
    // fails on the range alone.
    const std::vector<Case> cases = {
        {"length off the segment grid", [](json& j) { j["Pieces"][3]["Length"] = 200; },
         "City.json: Pieces[3].Length: must be a multiple of 16 (is 200)"},
        {"length too short", [](json& j) { j["Pieces"][0]["Length"] = 128; },
         "City.json: Pieces[0].Length: must lie in [144, 2048] (is 128)"},
        {"fractional length", [](json& j) { j["Pieces"][1]["Length"] = 512.5; },
         "City.json: Pieces[1].Length:"},
        {"wrong name", [](json& j) { j["Pieces"][2]["Name"] = "City2B"; },
         "City.json: Pieces[2].Name: piece 2 is \"City2A\" (is \"City2B\")"},
        {"wrong id", [](json& j) { j["Pieces"][4]["Id"] = 5; },
         "City.json: Pieces[4].Id: must be its place in the list, 4 (is 5)"},
        {"missing piece", [](json& j) { j["Pieces"].erase(13); },
         "City.json: Pieces: must list the scene's 14 pieces (lists 13)"},
        {"unknown tunnel kind", [](json& j) { j["Pieces"][10]["Tunnel"] = "Cave"; },
         "City.json: Pieces[10].Tunnel: \"Cave\" is not one of"},
        {"tunnel piece without a tunnel", [](json& j) { j["Pieces"][9]["Tunnel"] = "None"; },
         "City.json: Pieces[9].Tunnel: a tunnel piece needs a tunnel kind"},
        {"tunnel piece with only zones", [](json& j) { j["Pieces"][10]["Tunnel"] = "LeadIn"; },
         "City.json: Pieces[10].Tunnel: a tunnel piece needs a tunnel kind"},
        {"tunnel on open road", [](json& j) { j["Pieces"][0]["Tunnel"] = "Inside"; },
         "City.json: Pieces[0].Tunnel: only a tunnel piece has a roof"},
        {"road narrower than the lanes", [](json& j) { j["Road"]["Width"] = 10.0; },
         "City.json: Road.Width: must lie in"},
        {"colour with two channels",
         [](json& j) {
             j["Road"]["RoadColor"] = json::array({0.1, 0.2});
         },
         "City.json: Road.RoadColor: must list 3 or 4 channels (has 2)"},
        {"colour out of range", [](json& j) { j["Road"]["LineColor"][1] = 1.5; },
         "City.json: Road.LineColor[1]: must lie in [0, 1] (is 1.5)"},
        {"dummy too short", [](json& j) { j["DummyMultiplayer"]["Length"] = 1000; },
         "City.json: DummyMultiplayer.Length: must lie in [3200, 4800] (is 1000)"},
        {"unknown field", [](json& j) { j["Road"]["Wdth"] = 1; },
         "City.json: Road.Wdth: unknown field"},
        {"missing field", [](json& j) { j["Road"].erase("Thickness"); },
         "City.json: Road.Thickness: missing"},
        {"scene of another file", [](json& j) { j["Scene"] = "Desert"; },
         "City.json: Scene: \"Desert\" does not match the file name"},
        {"unknown scene", [](json& j) { j["Scene"] = "Moon"; },
         "City.json: Scene: \"Moon\" is not Highway"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps one edit from leaking into the next and adding
        // errors that belong to another case.
        json j = GoodCity();
        c.edit(j);
        // The name passed here is more than a label: it starts each expected message, and the
        // Scene field is compared with it, which the "Desert" case relies on.
        const auto result = RoadTemplateLoader::Parse(j.dump(), "City.json");
        EXPECT_FALSE(result.ok()) << c.what;
        // Searches the joined errors instead of comparing them whole, so an edit that upsets
        // several checks still passes as long as the expected message is among them.
        EXPECT_NE(Joined(result.errors).find(c.message), std::string::npos)
            << c.what << ": got\n"
            << Joined(result.errors);
    }
    // Text cut off in the middle of a value must come back as a failed result; an exception
    // escaping from Parse would fail the test.
    EXPECT_FALSE(RoadTemplateLoader::Parse("{\"Scene\": ", "City.json").ok());
    // This input has two faults, an empty CheckPoint and no FinishCheckPoint. Both are looked for
    // below, so the parser has to carry on after the first error it meets.
    const auto markers = RoadTemplateLoader::ParseMarkers(R"({"CheckPoint": {}})", "Markers.json");
    EXPECT_NE(Joined(markers.errors).find("Markers.json: FinishCheckPoint: missing"),
              std::string::npos)
        << Joined(markers.errors);
    EXPECT_NE(Joined(markers.errors).find("Markers.json: CheckPoint.Width: missing"),
              std::string::npos);
}

// A folder with every road file, one of them edited.
class RoadFolder {
public:
    // Copies the default files first and edits the copy of the city file afterwards. The edit
    // receives the parsed document and changes it in place.
    explicit RoadFolder(const std::function<void(json&)>& editCity) {
        // The object's own address goes into the folder name, so two RoadFolder objects alive in
        // the same process get different folders.
        mPath = std::filesystem::temp_directory_path() /
                ("vd-roads-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(mPath);
        // Overwriting is allowed because an address can recur: a folder left behind by an earlier
        // run is refilled instead of making copy_file fail.
        for (const auto& entry :
             std::filesystem::directory_iterator(RoadTemplateLoader::DefaultRoadsFolder()))
            std::filesystem::copy_file(entry.path(), mPath / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        json city = json::parse(ReadText(mPath / "City.json"));
        editCity(city);
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file, so it is complete before a test loads the folder.
        std::ofstream(mPath / "City.json") << city.dump(2);
    }
    // Deletes the folder with its contents, so the object must outlive any loading from path().
    ~RoadFolder() { std::filesystem::remove_all(mPath); }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

TEST(RoadTemplates, ABadFileRegistersNothingAndSaysWhy) {
    engine::testkit::EngineFixture fx;
    // Empties the resource registry first, so that the Has checks below reflect this registration
    // and not one made earlier.
    engine::Resources::Clear();
    // A length of 100 is below 144 and also off the 16 grid; the test expects the range message
    // for it.
    RoadFolder folder([](json& j) { j["Pieces"][5]["Length"] = 100; });
    // Has to exist before RegisterAll runs in order to catch the lines it logs.
    engine::LogCapture log;
    EXPECT_FALSE(RoadTemplates::RegisterAll(folder.path()));
    EXPECT_TRUE(
        log.Contains("Road data: City.json: Pieces[5].Length: must lie in [144, 2048] (is 100)"));
    // The highway and marker files are good in this folder. Their absence shows that one bad file
    // holds back the whole set, not just its own scene.
    EXPECT_FALSE(engine::Resources::Has(RoadTemplates::PiecePath("Highway", "Highway1")));
    EXPECT_FALSE(engine::Resources::Has("CheckPoint"));
}

// Gives each test a running engine with the default road data registered. If registration fails,
// the fatal assertion in SetUp keeps the test body from running.
class RoadTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        ASSERT_TRUE(RoadTemplates::RegisterAll());
    }
    // As a member it is constructed before SetUp and destroyed after the test body, so the engine
    // is there for registration and for everything the test places.
    engine::testkit::EngineFixture fx;
};

TEST_F(RoadTemplatesTest, APieceCarriesItsRoadBarriersAndDrawnParts) {
    // One more than the 14 pieces the city file must list; the dummy road object is placed along
    // with them.
    ASSERT_EQ(RoadTemplates::PlaceScenePieces("City"), 15);
    auto* piece = engine::GameObject::Find("CityPark");
    ASSERT_NE(piece, nullptr);
    // Brings the piece to the origin, so the world coordinates of the rays below can be read as
    // offsets from the piece's centre.
    piece->transform()->SetPosition(engine::Vector3(0, 0, 0));
    auto* info = piece->GetComponent<RoadInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_FLOAT_EQ(info->Length, 512.0f);
    EXPECT_EQ(info->ID(), 6);
    // The count follows from the 16 unit segment grid: 512 / 16 = 32.
    EXPECT_EQ(info->SegmentCount(), 32);
    engine::BoxCollider* road = info->BaseCollider.get();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->gameObject()->layer(), engine::LayerMask::NameToLayer("Road"));

    // A ray down from above each lane finds the road's top at y 0; one across meets a barrier.
    const int roadMask = engine::LayerMask::GetMask({"Road"});
    for (float x : Config::Game::Lines) {
        // The piece spans z -256 to 256 once centred, so the outer rays land 6 units inside its
        // ends and show that the collider covers nearly the full length.
        for (float z : {-250.0f, 0.0f, 250.0f}) {
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(engine::Vector3(x, 1, z),
                                                 engine::Vector3(0, -1, 0), hit, 20.0f, roadMask));
            EXPECT_EQ(hit.collider, road);
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        }
    }
    const int barrierMask = engine::LayerMask::GetMask({"RoadBarrier"});
    engine::RaycastHit side;
    // Starts above the road at x 4.94 and goes outwards. The barrier's face at 8.2 is 3.26 away,
    // well within the ray's reach of 10, and the mask leaves out other layers.
    ASSERT_TRUE(engine::Physics::Raycast(engine::Vector3(4.94f, 0.5f, 0), engine::Vector3(1, 0, 0),
                                         side, 10.0f, barrierMask));
    EXPECT_NEAR(side.point.x, 8.2f, 1e-3f);
    // The same ray mirrored, so the barriers must stand at equal distances from the centre line.
    ASSERT_TRUE(engine::Physics::Raycast(engine::Vector3(-4.94f, 0.5f, 0),
                                         engine::Vector3(-1, 0, 0), side, 10.0f, barrierMask));
    EXPECT_NEAR(side.point.x, -8.2f, 1e-3f);

    // Every drawn part has its mesh and a material for each of its sub-meshes.
    const auto renderers = piece->GetComponentsInChildren<engine::MeshRenderer>();
    EXPECT_GE(renderers.size(), 8u);  // road, shoulders, three lane lines, edge lines, rails, scenery
    for (auto* r : renderers) {
        auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->sharedMesh(), nullptr);
        EXPECT_GT(filter->sharedMesh()->vertexCount(), 0);
        // A surplus of materials is accepted, but a shortage would leave a sub-mesh with nothing
        // to be drawn with.
        EXPECT_GE(r->sharedMaterials().size(), static_cast<std::size_t>(filter->sharedMesh()->subMeshCount()));
        for (const auto& m : r->sharedMaterials()) EXPECT_NE(m, nullptr) << r->gameObject()->name();
    }
}

TEST_F(RoadTemplatesTest, TunnelPiecesHaveTheirLightZones) {
    RoadTemplates::PlaceScenePieces("City");
    // The zones a piece must have. The roof is not listed because it follows from the name: of the
    // pieces tested, City1A alone is open.
    struct Expect {
        const char* piece;
        bool entrance, exit;
    };
    for (const Expect& e :
         {Expect{"CityTunnelEntrance", true, false}, Expect{"CityTunnel", false, false},
          Expect{"CityTunnelExit", false, true}, Expect{"City1A", false, false}}) {
        SCOPED_TRACE(e.piece);
        engine::Transform* t = engine::GameObject::Find(e.piece)->transform();
        EXPECT_EQ(t->Find("TunnelEntrance") != nullptr, e.entrance);
        EXPECT_EQ(t->Find("TunnelExit") != nullptr, e.exit);
        EXPECT_EQ(t->Find("TunnelRoof") != nullptr, std::string(e.piece) != "City1A");
    }
    // The highway's tunnel is a run of one roofed piece: its zones stand on the open pieces
    // the sequence lays either side of the run, at the ends that meet it.
    RoadTemplates::PlaceScenePieces("Highway");
    engine::Transform* inside = engine::GameObject::Find("HighwayTunnelTerrain")->transform();
    EXPECT_NE(inside->Find("TunnelRoof"), nullptr);
    EXPECT_EQ(inside->Find("TunnelEntrance"), nullptr);
    EXPECT_EQ(inside->Find("TunnelExit"), nullptr);
    struct Lead {
        const char* piece;
        const char* zone;
        float z;  // along the piece, from its centre
    };
    // The entrance zone sits at the positive end of the piece before the tunnel and the exit zone
    // at the negative end of the piece after it, so both lie next to the roofed run when
    // travelling towards positive z.
    for (const Lead& lead : {Lead{"Highway12", "TunnelEntrance", 254.0f}, Lead{"Highway1", "TunnelExit", -254.0f}}) {
        SCOPED_TRACE(lead.piece);
        engine::Transform* t = engine::GameObject::Find(lead.piece)->transform();
        EXPECT_EQ(t->Find("TunnelRoof"), nullptr);
        engine::Transform* z = t->Find(lead.zone);
        ASSERT_NE(z, nullptr);
        EXPECT_FLOAT_EQ(z->localPosition().z, lead.z);
        auto* box = z->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // A trigger reports a car passing through it without blocking the road.
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(z->gameObject()->layer(), engine::LayerMask::NameToLayer("Tunnel"));
    }

    // A piece that is a whole tunnel alone has both zones inside its ends.
    const auto highway = RoadTemplates::Scene("Highway");
    ASSERT_NE(highway, nullptr);
    // Taken by value, so changing the tunnel kind below leaves the registered highway data as it
    // was.
    RoadPieceData alone = highway->Pieces.back();
    alone.Tunnel = RoadTunnel::eThrough;
    // Built straight from the edited data, since this variant has no registered template to
    // instantiate.
    engine::Transform* through = RoadTemplates::BuildPiece(*highway, alone)->transform();
    ASSERT_NE(through->Find("TunnelEntrance"), nullptr);
    ASSERT_NE(through->Find("TunnelExit"), nullptr);
    // With a roof of its own, the piece keeps its zones at -240 and 240, further in than the 254
    // used on the open neighbours.
    EXPECT_FLOAT_EQ(through->Find("TunnelEntrance")->localPosition().z, -240.0f);
    EXPECT_FLOAT_EQ(through->Find("TunnelExit")->localPosition().z, 240.0f);
}

TEST_F(RoadTemplatesTest, NightScenesShareTheirRoadAndAnUnknownOneGetsTheHighway) {
    EXPECT_EQ(RoadTemplates::PlaceScenePieces("DesertNight"), 12);
    // Starts capturing after the night scene is placed, so the count below covers the unknown
    // scene's lines.
    engine::LogCapture log;
    EXPECT_EQ(RoadTemplates::PlaceScenePieces("Moon"), 14);
    // Nothing earlier in this test asks for the highway, so finding its piece shows that the
    // unknown name fell back to it.
    EXPECT_NE(engine::GameObject::Find("Highway12"), nullptr);
    int lines = 0;
    for (const auto& [level, line] : log.Lines())
        lines += line.find("Moon") != std::string::npos ? 1 : 0;
    // Exactly one line may name the unknown scene: the fallback must be reported, but not once per
    // piece.
    EXPECT_EQ(lines, 1);
    // The dummy and the markers.
    auto* dummy = engine::GameObject::Find(RoadTemplates::kDummyName);
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(dummy->GetComponent<RoadInfo>()->IsDummy);
    EXPECT_FLOAT_EQ(dummy->GetComponent<RoadInfo>()->Length, 4000.0f);
    for (const char* marker : {"CheckPoint", "FinishCheckPoint"}) {
        // Markers are registered under their bare names, unlike pieces, whose names go through
        // PiecePath.
        auto* m = engine::Resources::Instantiate(marker);
        ASSERT_NE(m, nullptr) << marker;
        EXPECT_EQ(m->GetComponentsInChildren<engine::MeshRenderer>().size(), 3u);
    }
}

}  // namespace
}  // namespace vd
