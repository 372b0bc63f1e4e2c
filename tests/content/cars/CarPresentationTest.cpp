/*
 * Checks the presentation side of a car, from the figures in its file to what a running race does
 * with them. The table test sends edited JSON through CarTemplateLoader::Parse and needs no
 * engine. The fixture tests register the templates, build a road scene, instantiate one car and
 * then look at the components on its root and children. One of them compares the wiring with the
 * loaded figures; the other drives the car frame by frame, so its later checks depend on the speed
 * and state left by the earlier steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/WheelController.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/exhaust/ExhaustFireParticleAdjuster.h"
#include "vehicle/lamps/PlayerVehicleLightController.h"
#include "vehicle/looks/PlayerVehicleShaderAdjustment.h"
#include "vehicle/sound/EngineSound.h"
#include "vehicle/wheels/SkidmarkManager.h"

namespace vd {
namespace {

using json = nlohmann::json;

// If the file cannot be opened the text stays empty, and json::parse then throws, so a missing
// file fails the test instead of yielding an empty car.
json GoodCar(const char* name) {
    std::ifstream in(CarTemplateLoader::DefaultCarsFolder() / (std::string(name) + ".json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

TEST(CarPresentationFigures, OutOfRangeFiguresAreRefusedNamingFileAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* field;
    };
    // Several rows sit exactly on a limit to show that it is exclusive: a spot angle of 180 is
    // refused, and so is MaxRpmValue equal to MidRpmValue. Indexes in the expected names count
    // from 0, so Colors[1][2] is the third component of the second colour. The misspelt lamp name
    // is deliberate: the correct field stays in place, so the fault has to come from the unknown
    // name.
    const std::vector<Case> cases = {
        {"no beam reach", [](json& j) { j["lamps"]["ShortLightRange"] = 0; }, "lamps.ShortLightRange"},
        {"flat spot angle", [](json& j) { j["lamps"]["LongLightSpotAngle"] = 180; }, "lamps.LongLightSpotAngle"},
        {"arc points out of order", [](json& j) { j["cockpit"]["MidRpmValue"] = 50; }, "cockpit.MidRpmValue"},
        {"arc without span", [](json& j) { j["cockpit"]["MaxRpmValue"] = j["cockpit"]["MidRpmValue"]; },
         "cockpit.MaxRpmValue"},
        {"lamps out of order", [](json& j) { j["cockpit"]["HighRPM"] = 1000; }, "cockpit.HighRPM"},
        {"fill beyond the arc", [](json& j) { j["cockpit"]["MaxRpmFillValue"] = 1.5; }, "cockpit.MaxRpmFillValue"},
        {"frozen hand", [](json& j) { j["cockpit"]["HandSpeed"] = 0; }, "cockpit.HandSpeed"},
        {"pitch past the source's range", [](json& j) { j["engineSound"]["HighRPMMaxPitch"] = 5; },
         "engineSound.HighRPMMaxPitch"},
        {"negative volume", [](json& j) { j["engineSound"]["LowRPMMinVol"] = -0.1; }, "engineSound.LowRPMMinVol"},
        {"flame that never shows", [](json& j) { j["exhaust"]["GearShiftEffectLength"] = 0; },
         "exhaust.GearShiftEffectLength"},
        {"two interior colours", [](json& j) { j["interior"]["Colors"].erase(2); }, "interior.Colors"},
        {"colour above 1", [](json& j) { j["interior"]["Colors"][1][2] = 2; }, "interior.Colors[1][2]"},
        {"colour not a triple", [](json& j) { j["interior"]["Colors"][0] = 1; }, "interior.Colors[0]"},
        {"interior lamp count", [](json& j) { j["interior"]["LampIntensity"] = {1, 2}; }, "interior.LampIntensity"},
        {"squeal louder than full", [](json& j) { j["wheels"]["SkidSoundLevel"] = 1.5; }, "wheels.SkidSoundLevel"},
        {"squeal clip without length", [](json& j) { j["sounds"]["TyreSqueal"] = 0; }, "sounds.TyreSqueal"},
        {"engine layer clip missing", [](json& j) { j["sounds"].erase("EngineHighRPM"); }, "sounds.EngineHighRPM"},
        {"missing cockpit", [](json& j) { j.erase("cockpit"); }, "cockpit: missing"},
        {"misspelt lamp field", [](json& j) { j["lamps"]["BrakeLightIntensty"] = 1; }, "lamps.BrakeLightIntensty"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one breakage from hiding behind another.
        json j = GoodCar("MiniCooper");
        c.breakIt(j);
        const auto result = CarTemplateLoader::Parse(j.dump(), "MiniCooper.json");
        EXPECT_FALSE(result.ok()) << c.what;
        bool named = false;
        for (const std::string& e : result.errors)
            named = named || e.find(std::string("MiniCooper.json: ") + c.field) != std::string::npos;
        // The list is checked for emptiness first because front() on an empty vector is undefined.
        EXPECT_TRUE(named) << c.what << ": " << (result.errors.empty() ? "" : result.errors.front());
    }
}

// A straight road box with barriers on both edges.
void LayRoad() {
    // The layers are looked up by name, so "Road" and "RoadBarrier" must match the names the
    // engine knows.
    auto* surface = engine::GameObject::Create("Road");
    surface->SetLayer(engine::LayerMask::NameToLayer("Road"));
    auto* box = surface->AddComponent<engine::BoxCollider>();
    // With a height of 0.2 centred at -0.1, the top face lies at y = 0, the height at which the
    // car is placed. Along z the box runs from 2000 - 3000 = -1000 to 5000, leaving a long run
    // ahead of a car that starts at z = 0.
    box->center = {0.0f, -0.1f, 2000.0f};
    box->size = {16.4f, 0.2f, 6000.0f};
    for (float side : {-1.0f, 1.0f}) {
        auto* wall = engine::GameObject::Create("Barrier");
        wall->SetLayer(engine::LayerMask::NameToLayer("RoadBarrier"));
        auto* b = wall->AddComponent<engine::BoxCollider>();
        // The barriers stand inside the road's edges at 8.2: each is 0.5 wide around 7.2, so its
        // inner face is at 6.95.
        b->center = {side * 7.2f, 0.5f, 2000.0f};
        b->size = {0.5f, 1.0f, 6000.0f};
    }
}

// A template car in a race on a straight road, with every presentation part attached.
class PresentedCar : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / 60.0, Config::Game::TimeScale};
    engine::GameObject* root = nullptr;
    PlayerVehicleController* car = nullptr;

    // The order matters. The store is emptied before the sound level and camera mode are set, and
    // the templates are registered before "Cars/BMW_M4" is asked for. A failed ASSERT here makes
    // gtest skip the test body, so the tests can use root and car without checking them again.
    void SetUp() override {
        testing::StartOnEmptyStore();
        PlayerData::Instance().SetSoundLevel(1.0f);
        PlayerData::Instance().SetCameraMode(1);
        ASSERT_TRUE(CarTemplates::RegisterAll());
        fx.LoadScene(2, [](engine::Scene) { LayRoad(); });
        root = engine::Resources::Instantiate("Cars/BMW_M4", {1.67f, 0.0f, 0.0f});
        ASSERT_NE(root, nullptr);
        car = root->GetComponent<PlayerVehicleController>();
        ASSERT_NE(car, nullptr);
    }
    // The registered templates outlive the fixture object, so they are cleared for the next test.
    void TearDown() override { engine::Resources::Clear(); }

    // Holds the given controls for a number of frames. They are written again before every step,
    // so the input stays the same whatever a step does to it. After the call the last values are
    // still set, and the checks that follow see the car in that state.
    void Drive(int frames, float throttle, float brake, float steer = 0.0f) {
        for (int i = 0; i < frames; ++i) {
            car->SetThrottle(throttle);
            car->SetBrake(brake);
            car->SetSteer(steer);
            fx.Step();
        }
    }
};

// Compares components with the figures kept by CarTemplates, not with literal numbers, so retuning
// the car file does not break these checks.
TEST_F(PresentedCar, EveryPartIsWiredFromTheCarFile) {
    const auto figures = CarTemplates::Figures("BMW_M4");
    auto* lamps = root->GetComponent<PlayerVehicleLightController>();
    ASSERT_NE(lamps, nullptr);
    EXPECT_TRUE(lamps->HeadLightSource);
    EXPECT_EQ(lamps->FrontLightsLensFlare.size(), 2u);
    EXPECT_FLOAT_EQ(lamps->BrakeLightIntensity, figures->lamps.BrakeLightIntensity);
    auto* wheels = root->GetComponent<WheelController>();
    EXPECT_TRUE(wheels->WheelSKidSoundSource);
    EXPECT_TRUE(wheels->RearRightSkidPosition);
    auto* voice = root->GetComponent<EngineSound>();
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(voice->EngineHighRPMSource);
    // The figures in the sounds section are clip lengths: EngineHighRPM must come back as the
    // length of the clip on the matching source. The clip's name joins the car and the field with
    // a slash.
    EXPECT_FLOAT_EQ(voice->EngineHighRPMSource->clip()->length(), figures->sounds.EngineHighRPM);
    EXPECT_EQ(voice->EngineHighRPMSource->clip()->name(), "BMW_M4/EngineHighRPM");
    auto* cockpit = root->GetComponent<CarInteriorController>();
    ASSERT_NE(cockpit, nullptr);
    EXPECT_FLOAT_EQ(cockpit->HighRPM, figures->cockpit.HighRPM);
    EXPECT_NE(root->GetComponentInChildren<HandsAnimator>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<ExhaustFireParticleAdjuster>(), nullptr);
    auto* shaders = root->GetComponent<PlayerVehicleShaderAdjustment>();
    ASSERT_NE(shaders, nullptr);
    EXPECT_EQ(shaders->CubeMappedBodyMaterials.size(), 1u);
    EXPECT_EQ(shaders->CubeMappedGlassMaterials.size(), 1u);
    ASSERT_NE(PlayerVehicleShaderAdjustmentData::Instance(), nullptr);
    EXPECT_NE(PlayerVehicleShaderAdjustmentData::Instance()->GarageCubemap, nullptr);
}

TEST_F(PresentedCar, ARaceFrameDrivesSoundLampsMarksAndCockpit) {
    // The test never changes gear itself, so the automatic gearbox has to do it during the long
    // full-throttle run.
    car->SetAutomaticTransmission(true);
    car->StartRace(true);
    Drive(600, 1.0f, 0.0f);  // well past 100 km/h
    auto* voice = root->GetComponent<EngineSound>();
    EXPECT_TRUE(voice->EngineHighRPMSource->isPlaying());
    EXPECT_TRUE(voice->EngineThrottleSource->isPlaying());
    EXPECT_GT(voice->EngineHighRPMSource->pitch(), 0.5f);
    EXPECT_GT(voice->EngineThrottleSource->volume(), 0.0f);

    // 27.8 m/s is 100 km/h (27.8 x 3.6 = 100.08). This is an ASSERT because the braking checks
    // below are meant for a car above that speed.
    ASSERT_GT(car->GetSpeedMs(), 27.8f);
    // Eight frames at 60 per second are about 0.13 s of full braking, short enough to keep the car
    // above 100 km/h. The lamp and squeal checks rely on the brake still being held.
    Drive(8, 0.0f, 1.0f);
    ASSERT_GT(car->GetSpeedMs(), 27.8f) << "still braking above 100 km/h";
    auto* lamps = root->GetComponent<PlayerVehicleLightController>();
    EXPECT_TRUE(lamps->GetBrakeLights());
    EXPECT_FLOAT_EQ(lamps->BackLightsMaterial->GetFloat("_Intensity"), 1.5f);
    // The bound of 24 equals four wheels marking in six of the eight braking frames, which leaves
    // two frames of slack.
    EXPECT_GE(SkidmarkManager::Instance()->SegmentCount(), 4 * 6);
    EXPECT_TRUE(root->GetComponent<WheelController>()->WheelSKidSoundSource->isPlaying());

    // The inside view enables the cockpit; its wheel follows the steering.
    car->SetPartsEnabledState(0);
    auto* cockpit = root->GetComponent<CarInteriorController>();
    EXPECT_TRUE(cockpit->enabled());
    // Full steer is held for 60 frames so that the steering wheel has time to pass the 10 degrees
    // asked for below.
    Drive(60, 1.0f, 0.0f, 1.0f);
    EXPECT_GT(cockpit->LastRpmFill(), 0.0f);
    engine::GameObject* wheel = cockpit->SteeringWheel.get();
    EXPECT_GT(wheel->transform()->localEulerAngles().z, 10.0f);
    // Leaving the inside view must switch the cockpit off again, not merely hide it.
    car->SetPartsEnabledState(1);
    EXPECT_FALSE(cockpit->enabled());
}

}  // namespace
}  // namespace vd
