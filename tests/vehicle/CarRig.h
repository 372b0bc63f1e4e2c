#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "content/cars/CarTemplateData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/RaceContext.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleCompanions.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/WheelController.h"

namespace vd {

// Reaches the car's private state where the tests must set up a situation the public
// operations cannot make on an empty road (a crash, an exact speed).
struct PlayerVehicleControllerProbe {
    static void SetSpeedKmh(PlayerVehicleController& car, float kmh) {
        car.mCurrentSpeed = kmh;
        car.mCurrentSpeedMs = kmh / 3.6f;
    }
    static void SetCrashed(PlayerVehicleController& car) { car.mCrashed = true; }
    static float InputThrottle(const PlayerVehicleController& car) { return car.mInputThrottle; }
    static float InputBrake(const PlayerVehicleController& car) { return car.mInputBrake; }
    static bool Scraping(const PlayerVehicleController& car) { return car.mLanes.Scraping(); }
    static std::optional<int> RightOvertakeCandidate(const PlayerVehicleController& car) {
        return car.mContacts.RightOvertakeCandidate();
    }
    static std::optional<int> LeftOvertakeCandidate(const PlayerVehicleController& car) {
        return car.mContacts.LeftOvertakeCandidate();
    }
};

namespace testing {

// Records the fades the car asks of the scene's sound level.
class SoundFaderDouble : public engine::Behaviour, public IEnvironmentSoundFader {
public:
    std::vector<std::pair<float, float>> fades;  // (level, duration)
    void SetSoundLevelSmoothly(float level, float duration) override {
        fades.emplace_back(level, duration);
    }
    float SoundLevel() const override { return 1.0f; }
};

// Lamps that only remember what they were told.
class LightsDouble : public engine::Behaviour, public IPlayerVehicleLights {
public:
    bool lights = false, brake = false, selector = false;
    int setLightsCalls = 0;
    void SetLights(bool on) override {
        lights = on;
        ++setLightsCalls;
    }
    bool LampState() const override { return lights; }
    void SetBrakeLights(bool on) override { brake = on; }
    bool GetBrakeLights() const override { return brake; }
    void SetSelector(bool on) override { selector = on; }
    bool GetSelector() const override { return selector; }
};

// A mid-range hatchback with round figures.
inline CarTemplateData TestCarFigures() {
    CarTemplateData d;
    d.Name = "TestCar";
    d.engine.GearRatio = {-3.2f, 0.0f, 3.4f, 2.1f, 1.5f, 1.15f, 0.92f, 0.78f};
    d.engine.FinalGearRatio = 3.9f;
    d.engine.GearChangeTime = 0.2f;
    d.engine.MinEngineRPM = 900.0f;
    d.engine.MaxEngineRPM = 6800.0f;
    d.engine.EngineTorqueCurve = {100, 150, 190, 220, 240, 235, 215, 180};
    d.engine.TorqueCoefficient = 2.0f;
    d.engine.RedLineRPM = 6500.0f;
    d.engine.MaxGaugeRPM = 8000.0f;
    d.setup.StandartBrakeForce = 250.0f;
    d.setup.StandartHandlingAcc = 0.8f;
    d.setup.Mass = 1200.0f;
    d.setup.WheelRadius = 0.3f;
    d.setup.StandartFrictionCefficient = 0.8f;
    return d;
}

// A race scene (build index 2) on the engine's fake clock at the game's time scale, with a flat
// straight road: a road box on "Road" covering the four lanes and barriers on "RoadBarrier"
// along both edges. The car is built by hand from figures, its pivots as the templates lay them.
class CarRig : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    engine::testkit::EngineFixture fx{kFrame, Config::Game::TimeScale};
    PlayerVehicleController* car = nullptr;
    EngineSimulator* engineSim = nullptr;
    PlayerVehicleSetup* setup = nullptr;
    WheelController* wheels = nullptr;
    engine::BoxCollider* body = nullptr;
    engine::Transform* yawPivot = nullptr;
    engine::Transform* pitchPivot = nullptr;
    engine::Transform* rollPivot = nullptr;
    engine::Transform* leftSparks = nullptr;
    engine::Transform* rightSparks = nullptr;
    engine::Transform* shadow = nullptr;
    SoundFaderDouble* fader = nullptr;
    LightsDouble* lights = nullptr;
    // Runs on the car's object before its components wake (extra template parts).
    std::function<void(engine::GameObject*)> beforeWake;

    void SetUp() override {
        testing::StartOnEmptyStore();
        PlayerData::Instance().SetSoundLevel(1.0f);
        PlayerData::Instance().SetCameraMode(1);
    }

    // Loads the road scene (a race scene unless told otherwise) and puts the car on it.
    void BuildScene(int buildIndex = 2, const CarTemplateData& figures = TestCarFigures(),
                    bool withLights = false) {
        fx.LoadScene(buildIndex, [](engine::Scene) {
            auto* fades = engine::GameObject::Create("Environment");
            fades->AddComponent<SoundFaderDouble>();
            LayRoad();
        });
        fader = engine::FindObjectOfType<SoundFaderDouble>();
        BuildCar(figures, withLights);
    }

    static void LayRoad() {
        const int road = engine::LayerMask::NameToLayer("Road");
        const int barrier = engine::LayerMask::NameToLayer("RoadBarrier");
        auto* surface = engine::GameObject::Create("Road");
        surface->SetLayer(road);
        auto* box = surface->AddComponent<engine::BoxCollider>();
        box->center = {0.0f, -0.1f, 2000.0f};
        box->size = {16.4f, 0.2f, 6000.0f};
        for (float side : {-1.0f, 1.0f}) {
            auto* wall = engine::GameObject::Create(side < 0 ? "LeftBarrier" : "RightBarrier");
            wall->SetLayer(barrier);
            auto* b = wall->AddComponent<engine::BoxCollider>();
            b->center = {side * 7.2f, 0.5f, 2000.0f};
            b->size = {0.5f, 1.0f, 6000.0f};
        }
    }

    void BuildCar(const CarTemplateData& figures, bool withLights) {
        auto* root = engine::GameObject::Create("TestCar");
        root->SetActive(false);  // wire everything before the components wake up
        root->SetLayer(engine::LayerMask::NameToLayer("PlayerVehicle"));
        root->transform()->SetPosition({1.67f, 0.0f, 0.0f});
        body = root->AddComponent<engine::BoxCollider>();
        body->size = {figures.body.Width, figures.body.Height, figures.body.Length};

        auto child = [](const char* name, engine::Transform* parent) {
            return engine::GameObject::Create(name, parent)->transform();
        };
        yawPivot = child("SteeringRotationPoint", root->transform());
        pitchPivot = child("LongitudalRotationPoint", yawPivot);
        rollPivot = child("LateralRotationPoint", pitchPivot);
        leftSparks = child("LeftParticles", root->transform());
        rightSparks = child("RightParticles", root->transform());
        leftSparks->gameObject()->SetActive(false);
        rightSparks->gameObject()->SetActive(false);
        shadow = child("ShadowPlane", rollPivot);
        shadow->SetLocalPosition({0.2f, 0.01f, 0.0f});

        engineSim = root->AddComponent<EngineSimulator>();
        figures.ApplyTo(*engineSim);  // with the car's own final ratio, as a fresh record
        setup = root->AddComponent<PlayerVehicleSetup>();
        figures.ApplyTo(*setup);
        wheels = root->AddComponent<WheelController>();
        if (withLights) lights = root->AddComponent<LightsDouble>();
        car = root->AddComponent<PlayerVehicleController>();
        car->MainCollider = body;
        car->SteeringRotationPoint = yawPivot;
        car->LongitudalRotationPoint = pitchPivot;
        car->LateralRotationPoint = rollPivot;
        car->LeftParticles = leftSparks;
        car->RightParticles = rightSparks;
        car->ShadowPlane = shadow;
        if (beforeWake) beforeWake(root);
        root->SetActive(true);
        car->SetRaceContext(race, trafficLookup, {});  // as the race places it
    }

    // The race the car is handed, and the traffic it meets (none unless a rig adds it).
    RaceContext race;
    engine::Ref<ITrafficLookup> trafficLookup;
    void UseRace(const RaceContext& next) {
        race = next;
        if (car) car->SetRaceContext(race, trafficLookup, {});
    }

    float X() const { return car->GetTrasnform()->position().x; }
    float Z() const { return car->GetTrasnform()->position().z; }
    // A signed angle in (-180, 180] from an Euler angle in [0, 360).
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
    float Yaw() const { return Signed(yawPivot->localEulerAngles().y); }
    float Pitch() const { return Signed(pitchPivot->localEulerAngles().x); }
    float Roll() const { return Signed(rollPivot->localEulerAngles().z); }

    // Holds the inputs for a number of frames, as the input mapping does every frame.
    void Drive(int frames, float throttle, float brake, float steer = 0.0f) {
        for (int i = 0; i < frames; ++i) {
            car->SetThrottle(throttle);
            car->SetBrake(brake);
            car->SetSteer(steer);
            fx.Step();
        }
    }
};

}  // namespace testing
}  // namespace vd
