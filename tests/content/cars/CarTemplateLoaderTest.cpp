/*
 * Follows a car's figures from JSON text to a working car object. The first tests call Parse,
 * Validate and LoadCatalogue directly and examine the list of faults they return. A middle test
 * applies each loaded file to a bare EngineSimulator and checks its revs at the two reset speeds.
 * The fixture tests then register the templates with engine::Resources and inspect the cars made
 * from them, including a copy of a live car. Registration has to come before Instantiate, and
 * TearDown clears the registry so that no test sees another's templates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/CarCatalogue.h"
#include "tests/content/ContentFileSupport.h"
#include "vehicle/EngineSimulator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/UILabel.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {
namespace {

using json = nlohmann::json;

using testing::ReadText;

// Returns a new value each time, so an edit in one case cannot leak into the next.
json GoodMini() {
    return json::parse(ReadText(CarTemplateLoader::DefaultCarsFolder() / "MiniCooper.json"));
}

// Matches a substring, so callers may give just the file and field and leave the reason open. An
// empty list mentions nothing and yields false.
bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& e : errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

using testing::Joined;

// The equal counts and the lookup of each entry work together: the lookup finds a missing car, and
// the count finds a file loaded for a car outside the catalogue. The size is an ASSERT, since the
// loop would add little once it differs.
TEST(CarTemplateLoader, EveryCatalogueCarHasAValidFile) {
    const auto catalogue = CarTemplateLoader::LoadCatalogue(CarTemplateLoader::DefaultCarsFolder());
    EXPECT_TRUE(catalogue.ok()) << Joined(catalogue.errors);
    ASSERT_EQ(catalogue.cars.size(), CarCatalogue::Entries().size());
    for (const CarCatalogueEntry& entry : CarCatalogue::Entries()) {
        const auto it = catalogue.cars.find(entry.name);
        ASSERT_NE(it, catalogue.cars.end()) << entry.name;
        EXPECT_EQ(it->second.Name, entry.name);
    }
}

// Each case breaks one value of a good file; the fault must name the file and the field.
TEST(CarTemplateLoader, RejectsBadValuesNamingFileAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* field;  // expected after "MiniCooper.json: "
    };
    // GearRatio is ordered reverse, neutral, first, second and so on, so index 2 is first gear and
    // {-3, 0, 3} has just one forward gear. Torque curve points lie 1000 rpm apart starting at 0:
    // six points end at (6 - 1) x 1000 = 5000 rpm, short of this car's 6500 limit. The all-zero
    // curve has eight points, reaching 7000, so that it is refused for its lack of torque and not
    // its length. 1e39 fits a double but exceeds the float maximum of about 3.4e38, hence "not a
    // finite number".
    const Case cases[] = {
        {"max revs below min", [](json& j) { j["engine"]["MaxEngineRPM"] = 700; }, "engine.MaxEngineRPM"},
        {"min revs equal max", [](json& j) { j["engine"]["MinEngineRPM"] = 6500; }, "engine.MaxEngineRPM"},
        {"zero final drive", [](json& j) { j["engine"]["FinalGearRatio"] = 0; }, "engine.FinalGearRatio"},
        {"zero drag", [](json& j) { j["setup"]["StandartFrictionCefficient"] = 0; },
         "setup.StandartFrictionCefficient"},
        {"neutral not 0", [](json& j) { j["engine"]["GearRatio"][1] = 0.5; }, "engine.GearRatio[1]"},
        {"reverse not negative", [](json& j) { j["engine"]["GearRatio"][0] = 3.0; }, "engine.GearRatio[0]"},
        {"gears not falling", [](json& j) { j["engine"]["GearRatio"][4] = 2.5; }, "engine.GearRatio[4]"},
        {"one forward gear", [](json& j) { j["engine"]["GearRatio"] = {-3.0, 0.0, 3.0}; }, "engine.GearRatio"},
        {"one curve point", [](json& j) { j["engine"]["EngineTorqueCurve"] = {100.0}; },
         "engine.EngineTorqueCurve: needs at least two points"},
        {"curve short of max revs",
         [](json& j) { j["engine"]["EngineTorqueCurve"] = {90.0, 120.0, 140.0, 150.0, 150.0, 140.0}; },
         "engine.EngineTorqueCurve: ends at 5000 rpm"},
        {"negative torque", [](json& j) { j["engine"]["EngineTorqueCurve"][3] = -5.0; },
         "engine.EngineTorqueCurve[3]"},
        {"no torque at all", [](json& j) { j["engine"]["EngineTorqueCurve"] = std::vector<double>(8, 0.0); },
         "engine.EngineTorqueCurve: has no torque"},
        {"zero mass", [](json& j) { j["setup"]["Mass"] = 0; }, "setup.Mass"},
        {"negative wheel radius", [](json& j) { j["setup"]["WheelRadius"] = -0.3; }, "setup.WheelRadius"},
        {"first gear too short for a reset at 40 km/h", [](json& j) { j["engine"]["GearRatio"][2] = 4.2; },
         "engine.GearRatio[2]: at 40 km/h"},
        {"second gear too short for a reset at 61 km/h", [](json& j) { j["engine"]["GearRatio"][3] = 2.9; },
         "engine.GearRatio[3]: at 61.2 km/h"},
        {"idle above the first-gear reset revs", [](json& j) { j["engine"]["MinEngineRPM"] = 3300; },
         "engine.GearRatio[2]: at 40 km/h"},
        {"red line past the limit", [](json& j) { j["engine"]["RedLineRPM"] = 7000; }, "engine.RedLineRPM"},
        {"gauge short of the limit", [](json& j) { j["engine"]["MaxGaugeRPM"] = 6000; }, "engine.MaxGaugeRPM"},
        {"zero inertia", [](json& j) { j["engine"]["EngineInertia"] = 0; }, "engine.EngineInertia"},
        {"handling gain of whole units", [](json& j) { j["setup"]["HandlingUpgradeGain"] = 5; },
         "setup.HandlingUpgradeGain"},
        {"float overflow", [](json& j) { j["engine"]["FinalGearRatio"] = 1e39; },
         "engine.FinalGearRatio: not a finite number"},
        {"fraction for a count", [](json& j) { j["setup"]["EngineUpgradeCount"] = 2.5; },
         "setup.EngineUpgradeCount: must be a whole number"},
        {"text for a flag", [](json& j) { j["engine"]["IsTurbo"] = "yes"; }, "engine.IsTurbo: must be true or false"},
        {"text for a number", [](json& j) { j["setup"]["Mass"] = "1150"; }, "setup.Mass: must be a number"},
        {"unknown drive", [](json& j) { j["wheels"]["Drive"] = "AWD"; }, "wheels.Drive"},
        {"missing field", [](json& j) { j["setup"].erase("Mass"); }, "setup.Mass: missing"},
        {"missing section", [](json& j) { j.erase("body"); }, "body: missing"},
        {"misspelt field", [](json& j) { j["engine"]["MaxEngineRpm"] = 6500; }, "engine.MaxEngineRpm: unknown field"},
        {"another car's name", [](json& j) { j["Name"] = "FordFiesta"; }, "Name"},
        {"not a catalogue car", [](json& j) { j["Name"] = "Trabant"; }, "Name"},
        {"zero-length clip", [](json& j) { j["sounds"]["GearChange"] = 0; }, "sounds.GearChange"},
    };
    for (const Case& c : cases) {
        json j = GoodMini();
        c.breakIt(j);
        const auto result = CarTemplateLoader::Parse(j.dump(), "MiniCooper.json");
        EXPECT_FALSE(result.ok()) << c.what;
        // Printing all the faults on failure shows whether the loader missed the breakage or
        // reported it under another field.
        EXPECT_TRUE(Mentions(result.errors, std::string("MiniCooper.json: ") + c.field))
            << c.what << ":\n" << Joined(result.errors);
    }
    // The untouched file passes.
    EXPECT_TRUE(CarTemplateLoader::Parse(GoodMini().dump(), "MiniCooper.json").ok());
}

TEST(CarTemplateLoader, RejectsTextThatIsNotOneJsonObject) {
    // The texts fail in different ways: nothing at all, a cut-off object, valid JSON that is an
    // array, NaN, which JSON does not have, and 1e999, which overflows a double. Each has to come
    // back as an ordinary fault; an exception leaving Parse would fail the test.
    for (const char* text : {"", "{", "[1, 2]", "{\"Name\": NaN}", "{\"Name\": 1e999}"}) {
        const auto result = CarTemplateLoader::Parse(text, "MiniCooper.json");
        EXPECT_FALSE(result.ok()) << text;
        // Must be an ASSERT, because the next line calls front().
        ASSERT_FALSE(result.errors.empty()) << text;
        // rfind with position 0 can match only at the start, so this tests that the fault begins
        // with the file name.
        EXPECT_EQ(result.errors.front().rfind("MiniCooper.json: ", 0), 0u) << result.errors.front();
    }
}

// JSON text cannot carry NaN or infinity, so these values are put into the parsed struct and given
// to Validate directly.
TEST(CarTemplateLoader, ValidateCatchesNotANumberInFiguresMadeInCode) {
    const auto good = CarTemplateLoader::Parse(GoodMini().dump(), "MiniCooper.json");
    ASSERT_TRUE(good.ok());
    // A copy is damaged, so the parsed result stays as it was.
    CarTemplateData d = *good.data;
    d.setup.Mass = NAN;
    // A second bad value in another section shows that Validate goes on after its first fault,
    // since both must be in the list.
    d.engine.EngineTorqueCurve[2] = INFINITY;
    const auto errors = CarTemplateLoader::Validate(d, "MiniCooper.json");
    EXPECT_TRUE(Mentions(errors, "MiniCooper.json: setup.Mass: not a finite number")) << Joined(errors);
    EXPECT_TRUE(Mentions(errors, "MiniCooper.json: engine.EngineTorqueCurve[2]: not a finite number"))
        << Joined(errors);
}

// Loading must not stop at the first unreadable file: one fault per catalogue entry is expected.
// The folder is never created, so the name must not exist in the temporary directory.
TEST(CarTemplateLoader, AFolderWithoutTheFilesNamesEveryMissingOne) {
    const auto catalogue = CarTemplateLoader::LoadCatalogue(std::filesystem::temp_directory_path() / "no-such-cars");
    EXPECT_FALSE(catalogue.ok());
    EXPECT_EQ(catalogue.errors.size(), CarCatalogue::Entries().size());
    EXPECT_TRUE(Mentions(catalogue.errors, "Ferrari488.json: cannot be read"));
}

// At the two reset speeds the engine, set up from each file, turns between idle and the limit
// in every final-drive setting.
TEST(CarTemplateLoader, EveryCarPullsCleanlyInBothResetGears) {
    engine::testkit::EngineFixture fx;
    fx.LoadScene(2, [](engine::Scene) {});
    const auto catalogue = CarTemplateLoader::LoadCatalogue(CarTemplateLoader::DefaultCarsFolder());
    ASSERT_TRUE(catalogue.ok());
    for (const auto& [name, data] : catalogue.cars) {
        // Samples three settings of the final drive; 5 is the one a registered car starts with, as
        // the layout test below checks.
        for (int shortness : {0, 5, 10}) {
            // In metres per second the speeds are 40 / 3.6 = 11.1 and 61.2 / 3.6 = 17. At 11.1 m/s
            // a wheel of 0.30 m radius turns at about 354 rpm, and the gear and final drive
            // multiply that into engine revs. Too short a gear would push the revs over the limit
            // and too tall a one would drop them below idle.
            for (const auto& [gear, kmh] : {std::pair{2, 40.0f}, std::pair{3, 61.2f}}) {
                auto* go = engine::GameObject::Create(name);
                auto* e = go->AddComponent<EngineSimulator>();
                data.ApplyTo(*e);
                // Set after ApplyTo, so the setting under test stands whatever ApplyTo writes.
                e->FinalGearRatioShortness = shortness;
                e->SetGear(gear, false, true);
                e->mInputThrottle = 1.0f;
                const float torque =
                    e->Simulate(0.01f, WheelController::Rpm(kmh / 3.6f, data.setup.WheelRadius), false);
                // The trace covers the checks from here to the end of the loop body and names the
                // car, gear and setting in a failure.
                SCOPED_TRACE(name + " gear " + std::to_string(gear) + " setting " + std::to_string(shortness));
                EXPECT_GE(e->RPM(), data.engine.MinEngineRPM);
                // Asks for 50 rpm of room below the limit: a car limited to 6500 may turn at 6450
                // at most. Landing right on the limit would risk a cut-off straight after a reset.
                EXPECT_LE(e->RPM(), data.engine.MaxEngineRPM - 50.0f);
                EXPECT_FALSE(e->IsEngineCutOff());
                EXPECT_GT(torque, 0.0f);  // full throttle pulls at once
                engine::Destroy(go);
            }
        }
    }
}

// Gives each test a loaded scene but leaves registration to the test itself, because one of them
// registers from its own folder and expects it to fail.
class CarTemplatesTest : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx;
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        fx.LoadScene(8, [](engine::Scene) {});
    }
    void TearDown() override { engine::Resources::Clear(); }
};

// Each car has to be available under two names, the plain one and the one with the "Cars/" prefix.
// One car is then instantiated and examined in detail against its own figures.
TEST_F(CarTemplatesTest, EveryCarIsRegisteredWithTheLayoutTheCarUses) {
    ASSERT_TRUE(CarTemplates::RegisterAll());
    for (const CarCatalogueEntry& entry : CarCatalogue::Entries()) {
        const std::string name(entry.name);
        EXPECT_TRUE(engine::Resources::Has(name)) << name;
        EXPECT_TRUE(engine::Resources::Has("Cars/" + name)) << name;
        ASSERT_NE(CarTemplates::Figures(name), nullptr) << name;
    }

    engine::GameObject* car = engine::Resources::Instantiate("Cars/Porche911", {1.67f, 0.0f, 0.0f});
    ASSERT_NE(car, nullptr);
    // The object takes the car's name without the "Cars/" prefix it was requested by.
    EXPECT_EQ(car->name(), "Porche911");
    EXPECT_TRUE(car->activeInHierarchy());
    EXPECT_EQ(car->layer(), engine::LayerMask::NameToLayer("PlayerVehicle"));
    const auto figures = CarTemplates::Figures("Porche911");

    const CarPivots p = CarPivots::Of(car);
    ASSERT_NE(p.mainCollider, nullptr);
    EXPECT_EQ(p.mainCollider->gameObject(), car);  // on the root
    // From under the road to the roof.
    const float h = figures->body.Height, below = CarTemplates::kBodyBelowRoad;
    // The box spans y from -below to h, so its centre is (h - below) / 2 and its height h + below.
    // With h = 1.3 and below = 0.1, for example, the centre is at 0.6 and the height 1.4, running
    // from -0.1 to 1.3.
    EXPECT_EQ(p.mainCollider->center, engine::Vector3(0.0f, (h - below) / 2.0f, 0.0f));
    EXPECT_EQ(p.mainCollider->size, engine::Vector3(figures->body.Width, h + below, figures->body.Length));
    // A pivot added to CarPivots is checked here only if it is also added to this list.
    for (engine::Transform* t : {p.steeringRotationPoint, p.longitudalRotationPoint, p.lateralRotationPoint, p.body,
                                 p.topCamRefPos, p.driverPos, p.hoodPos, p.backPos, p.frontLeftAxis, p.frontRightAxis,
                                 p.rearLeftAxis, p.rearRightAxis, p.frontLeftSkid, p.frontRightSkid, p.rearLeftSkid,
                                 p.rearRightSkid, p.rightParticles, p.leftParticles, p.explosion, p.headLights,
                                 p.brakeLights, p.selectorLights, p.cockpit, p.mirror, p.shadowPlane})
        EXPECT_NE(t, nullptr);
    // Effect nodes must exist but start switched off, or a new car would show them at once.
    EXPECT_FALSE(p.explosion->gameObject()->activeSelf());
    EXPECT_FALSE(p.leftParticles->gameObject()->activeSelf());
    // The skid point lies at road height, because the car was placed at y = 0.
    EXPECT_FLOAT_EQ(p.frontLeftSkid->position().y, 0.0f);

    auto* engineSim = car->GetComponent<EngineSimulator>();
    auto* setup = car->GetComponent<PlayerVehicleSetup>();
    ASSERT_NE(engineSim, nullptr);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(engineSim->GearRatio, figures->engine.GearRatio);
    EXPECT_EQ(engineSim->EngineTorqueCurve, figures->engine.EngineTorqueCurve);
    EXPECT_FLOAT_EQ(engineSim->MaxEngineRPM, figures->engine.MaxEngineRPM);
    EXPECT_EQ(engineSim->FinalGearRatioShortness, 5);
    EXPECT_GT(engineSim->GetStandartPower(), 0.0f);
    EXPECT_FLOAT_EQ(setup->StandartFrictionCefficient, figures->setup.StandartFrictionCefficient);
    EXPECT_FLOAT_EQ(setup->WheelRadius, figures->setup.WheelRadius);
    EXPECT_EQ(setup->Plates.size(), 2u);
    // The ride height setting moves the body pivot, which the copy test below relies on.
    EXPECT_EQ(setup->RideHeightAdjustPosition.get(), p.body);
    EXPECT_EQ(setup->Engine(), engineSim);
    EXPECT_EQ(setup->DriveTerrain(), "RWD");
    EXPECT_EQ(setup->RimRenderers.size(), 4u);
    EXPECT_EQ(setup->BodyRenderers.size(), 1u);
    ASSERT_NE(setup->BodyMaterial, nullptr);
    ASSERT_NE(setup->RimMaterial, nullptr);
    EXPECT_TRUE(engineSim->GearChangeSound);
    EXPECT_TRUE(engineSim->NitrousMiddleSound);
}

// Copying a live car must redirect the references between its components to the copy's own nodes.
// If one still pointed at the source car, tuning the copy would alter the other car. Each check
// therefore compares a reference with a node of the copy, or climbs to its root.
TEST_F(CarTemplatesTest, ACopiedCarTunesItsOwnNodes) {
    ASSERT_TRUE(CarTemplates::RegisterAll());
    engine::GameObject* car = engine::Resources::Instantiate("MiniCooper");
    engine::GameObject* copy = engine::Instantiate(car);
    ASSERT_NE(copy, nullptr);
    auto* setup = copy->GetComponent<PlayerVehicleSetup>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->RideHeightAdjustPosition.get(), CarPivots::Of(copy).body);
    EXPECT_EQ(setup->Engine(), copy->GetComponent<EngineSimulator>());
    EXPECT_EQ(setup->Plates.front()->gameObject()->transform()->root(), copy->transform());
    EXPECT_EQ(setup->RimRenderers.front()->gameObject()->transform()->root(), copy->transform());
    auto* copiedEngine = copy->GetComponent<EngineSimulator>();
    ASSERT_TRUE(copiedEngine->NitrousMiddleSound);
    EXPECT_EQ(copiedEngine->NitrousMiddleSound->gameObject()->transform()->root(), copy->transform());
    // The setting is in thousandths of a unit: -20 moves the body by -0.02. The source car's body
    // has to stay at 0, which proves that the two do not share a node.
    setup->SetRideHeightAdjusment(-20);
    EXPECT_FLOAT_EQ(CarPivots::Of(car).body->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(CarPivots::Of(copy).body->localPosition().y, -0.02f);
}

// Registration is all or nothing: with one invalid file among good ones, no car may be registered.
TEST_F(CarTemplatesTest, OneBadFileRegistersNothing) {
    const auto folder = std::filesystem::temp_directory_path() / "vd-car-templates-test";
    // Clears what an interrupted run may have left, since copy without options fails when a target
    // file already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(CarTemplateLoader::DefaultCarsFolder(), folder);
    json j = json::parse(ReadText(folder / "Giulia.json"));
    j["setup"]["Mass"] = -1;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before RegisterAll reads it.
    std::ofstream(folder / "Giulia.json") << j.dump();

    std::vector<std::string> logged;
    // The sink captures logged by reference, so it has to be removed before that vector goes out
    // of scope. Each line arrives as a string_view and is stored as a string of its own, valid
    // after the call.
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    EXPECT_FALSE(CarTemplates::RegisterAll(folder));
    engine::Log::RemoveSink(sink);
    // MiniCooper's file was left untouched, so its absence shows that the fault in Giulia held
    // back the good cars too.
    EXPECT_FALSE(engine::Resources::Has("MiniCooper"));
    EXPECT_FALSE(engine::Resources::Has("Giulia"));
    EXPECT_TRUE(Mentions(logged, "Giulia.json: setup.Mass"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vd
