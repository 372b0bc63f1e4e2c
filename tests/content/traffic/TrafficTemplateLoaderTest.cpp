/*
 * Takes the traffic cars from their JSON file through TrafficTemplateLoader to registered
 * templates and at last to a built car. The loader is tested on the shipped file as it stands and
 * on edited copies, where a fault must be named and no car returned. The last test registers the
 * templates, instantiates one bus and checks its parts, layers, lamps and meshes, the sizes
 * against the figures kept for that model. Resources is shared between tests, so it is cleared
 * before a check that needs it empty and after the templates have been used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/traffic/TrafficTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

using json = nlohmann::json;

// A file that cannot be opened gives an empty text, which json::parse then refuses with an
// exception.
std::string ShippedText() {
    std::ifstream in(TrafficTemplateLoader::DefaultFile());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TrafficTemplateLoaderTest, TheShippedFileGivesEveryModelInLoadOrder) {
    const auto result = TrafficTemplateLoader::LoadFile(TrafficTemplateLoader::DefaultFile());
    ASSERT_TRUE(result.ok()) << result.errors.front();
    ASSERT_EQ(result.cars.size(), VehicleManager::kTrafficModels.size());
    for (std::size_t i = 0; i < result.cars.size(); ++i)
        EXPECT_EQ(result.cars[i].Name, VehicleManager::kTrafficModels[i]);
    // Relies on the order checked just above: the first five models in load order must have the
    // truck horn.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(result.cars[i].Class.TruckHorn) << result.cars[i].Name;
    EXPECT_EQ(result.cars[18].Class.Name, "car");  // "Kia_Picanto_2017"
}

// Each case breaks one value of the shipped file; the fault names the file and the field.
TEST(TrafficTemplateLoaderTest, EveryBadValueIsNamedByFileAndField) {
    // The edit works on a copy of the shipped file, so its indexes are places in that file; fault
    // is the start of the expected message.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* fault;
    };
    // Some edits break more than they name: writing Hyundai_I20 over the name of car 8 also takes
    // away that car's own model. Erasing car 7 leaves no entry to point at, so that fault names
    // the list and the model instead of an index. The cabin case gets past the length range, as
    // 3.7 lies in [3.6, 20], and is caught only when the length is compared with what the body
    // needs.
    const Case cases[] = {
        {"short car", [](json& j) { j["cars"][18]["length"] = 3.0; },
         "traffic.json: cars[18].length: must lie in [3.6, 20] (is 3)"},
        {"flat car", [](json& j) { j["cars"][0]["height"] = 0.5; }, "traffic.json: cars[0].height"},
        {"not a number", [](json& j) { j["cars"][2]["width"] = "wide"; },
         "traffic.json: cars[2].width"},
        {"unknown class", [](json& j) { j["cars"][5]["class"] = "bike"; },
         "traffic.json: cars[5].class: \"bike\" is not one of the classes"},
        {"empty class", [](json& j) { j["cars"][5]["class"] = ""; },
         "traffic.json: cars[5].class: must name one of the classes"},
        {"empty name", [](json& j) { j["cars"][6]["name"] = ""; },
         "traffic.json: cars[6].name: must not be empty"},
        {"unknown model", [](json& j) { j["cars"][6]["name"] = "Hyundai_i30"; },
         "traffic.json: cars[6].name: \"Hyundai_i30\" is not a traffic model"},
        {"missing model", [](json& j) { j["cars"].erase(7); },
         "traffic.json: cars: \"Renault_Clio_2013\" is missing"},
        {"model twice", [](json& j) { j["cars"][8]["name"] = "Hyundai_I20"; },
         "traffic.json: cars[8].name: \"Hyundai_I20\" is given twice"},
        {"unknown field", [](json& j) { j["cars"][1]["colour"] = 1; },
         "traffic.json: cars[1].colour: unknown field"},
        {"inverted band", [](json& j) { j["classes"][1]["maxSpeed"] = 10.0; },
         "traffic.json: classes[1].maxSpeed: must be above minSpeed"},
        {"no lamps", [](json& j) { j["classes"][2]["backFlares"] = 0; },
         "traffic.json: classes[2].backFlares"},
        {"colour",
         [](json& j) {
             // Only the second number is out of range, so the fault must carry index 1.
             j["classes"][0]["color"] = json::array({1.0, 2.0, 0.0});
         },
         "traffic.json: classes[0].color[1]"},
        {"horn clip", [](json& j) { j["classes"][0].erase("hornClipLength"); },
         "traffic.json: classes[0].hornClipLength: missing"},
        {"unknown style", [](json& j) { j["cars"][3]["style"] = "tractor"; },
         "traffic.json: cars[3].style: must be one of"},
        {"no style", [](json& j) { j["cars"][3].erase("style"); }, "traffic.json: cars[3].style: missing"},
        {"paint of two parts", [](json& j) { j["cars"][9]["colors"][1] = json::array({0.5, 0.5}); },
         "traffic.json: cars[9].colors[1]: needs three"},
        {"paint out of range", [](json& j) { j["cars"][9]["colors"][0][2] = -0.1; },
         "traffic.json: cars[9].colors[0][2]: must lie in"},
        // A saloon's cabin does not fit in a box that short and tall: the box's length is named.
        {"cabin longer than the car", [](json& j) { j["cars"][5]["length"] = 3.7, j["cars"][5]["height"] = 2.2; },
         "traffic.json: cars[5].length: the bonnet"},
    };
    const json shipped = json::parse(ShippedText());
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the edits from adding up.
        json j = shipped;
        c.edit(j);
        const auto result = TrafficTemplateLoader::Parse(j.dump(), "traffic.json");
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_TRUE(result.cars.empty()) << c.what;
        bool found = false;
        // An edit may cause several faults, so the expected one may stand anywhere in the list but
        // has to open its message.
        for (const std::string& e : result.errors) found = found || e.find(c.fault) == 0;
        EXPECT_TRUE(found) << c.what << ": "
                           << (result.errors.empty() ? "no fault" : result.errors.front());
    }
    EXPECT_FALSE(TrafficTemplateLoader::Parse("[1, 2]", "traffic.json").ok());
}

TEST(TrafficTemplateLoaderTest, ABadFileRegistersNothing) {
    engine::testkit::EngineFixture fx;
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    // Cars registered by an earlier test would make Has below true for the wrong reason.
    engine::Resources::Clear();
    EXPECT_FALSE(TrafficTemplates::RegisterAll("no-such-folder/traffic.json"));
    EXPECT_FALSE(engine::Resources::Has("DAF_XF_2013"));
}

// A built car carries every part the traffic code and the renderer need, on the right layers.
TEST(TrafficTemplateLoaderTest, TemplatesBuildCarsWithBodyLampsOvertakeBoxesAndHorn) {
    engine::testkit::EngineFixture fx;
    fx.LoadScene(2, [](engine::Scene) {});
    ASSERT_TRUE(TrafficTemplates::RegisterAll());
    for (std::string_view name : VehicleManager::kTrafficModels) {
        ASSERT_TRUE(engine::Resources::Has(name)) << name;
        // Each model is registered under two names, bare and with the Traffic/ prefix.
        ASSERT_TRUE(engine::Resources::Has("Traffic/" + std::string(name))) << name;
    }
    // Taken from the templates, so the size checks follow the registered figures and need no
    // change when a size does.
    auto figures = TrafficTemplates::Figures("Setra_S411_HD_2009");
    ASSERT_TRUE(figures);
    engine::GameObject* bus =
        engine::Resources::Instantiate("Setra_S411_HD_2009", {0.0f, 100000.0f, 0.0f});
    ASSERT_NE(bus, nullptr);
    auto* car = bus->GetComponent<AIVehicle>();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->mLength, figures->Length);
    EXPECT_FLOAT_EQ(car->mWidth, figures->Width);
    // Mass is the volume of the box times 35: a car of 12 by 2.5 by 3 has a volume of 90 and a
    // mass of 3150.
    EXPECT_FLOAT_EQ(car->mMass, figures->Length * figures->Width * figures->Height * 35.0f);
    EXPECT_TRUE(car->TruckHorn);
    EXPECT_EQ(car->ColliderTransform->gameObject()->layer(),
              engine::LayerMask::NameToLayer("AIVehicle"));
    EXPECT_EQ(car->FrontOvertakeColliderTransform->gameObject()->layer(),
              engine::LayerMask::NameToLayer("OvertakeCollider"));
    EXPECT_TRUE(car->FrontOvertakeColliderTransform->gameObject()->activeSelf());  // drives forward
    EXPECT_FALSE(car->BackOvertakeColliderTransform->gameObject()->activeSelf());
    EXPECT_EQ(car->OtherWheels.size(), 1u);
    ASSERT_TRUE(car->HornaSound);
    ASSERT_TRUE(car->HornaSound->clip());
    // The horn's length belongs to the class of the car and not to the single model.
    EXPECT_FLOAT_EQ(car->HornaSound->clip()->length(), figures->Class.HornClipLength);

    AIVehicleBackLights* lamps = car->mBackLightController.get();
    ASSERT_NE(lamps, nullptr);
    EXPECT_EQ(lamps->BackLights.size(), 4u);
    const int flareLayer = engine::LayerMask::NameToLayer("VehicleFlareCollider");
    for (auto& flare : lamps->BackLights) EXPECT_EQ(flare->gameObject()->layer(), flareLayer);
    EXPECT_TRUE(lamps->TurnLeft && lamps->TurnRight);

    // Every visible part is a mesh with a material for each of its sub-meshes, and the body
    // is the bus's own: as long, wide and tall as its box, with its windows.
    int meshes = 0;
    for (auto* renderer : bus->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr) << renderer->gameObject()->name();
        ASSERT_TRUE(filter->sharedMesh() && filter->sharedMesh()->vertexCount() > 0) << renderer->gameObject()->name();
        // Spare materials are allowed; too few would leave a sub-mesh without one of its own.
        EXPECT_GE(renderer->sharedMaterials().size(), static_cast<std::size_t>(filter->sharedMesh()->subMeshCount()))
            << renderer->gameObject()->name();
        ++meshes;
    }
    // Few draws a car: the body with its glass and lamps, three wheel pairs, the indicators, the
    // two headlight planes and the shadow.
    EXPECT_EQ(meshes, 9);
    const engine::Transform* body = bus->transform()->Find("Body/BodyMesh");
    ASSERT_NE(body, nullptr);
    // These bounds are the mesh's own, so the spawn point 100000 up does not enter into them.
    const engine::Bounds box = body->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds();
    EXPECT_NEAR(box.size().z, figures->Length, 0.05f);
    // Height is taken from the top edge and not from the size, because it counts from the mesh's
    // origin: a body from 0.3 to 3.4 has a size of 3.1 but a height of 3.4.
    EXPECT_NEAR(box.max().y, figures->Height, 0.05f);
    // Width has only an upper limit, with 0.25 to spare, while length and height must match within
    // 0.05.
    EXPECT_LE(box.size().x, figures->Width + 0.25f);
    EXPECT_GT(body->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 400)
        << "a bus has its row of windows";
    engine::Resources::Clear();
}

}  // namespace
}  // namespace vd
