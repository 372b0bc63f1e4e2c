/*
 * Builds a small race scene in which tests can drive a few hand-made traffic cars and read or
 * force their inner state. The fixture's SetUp writes the process-wide race, profile and config
 * state first, then loads the scene and hands the race to the manager, so MakeCar has a manager to
 * attach each car to. Time passes only when a test calls Drive or steps the clock itself, and
 * Drive ticks just the cars it is given. The probe works beside this: it writes a car's private
 * fields to create a situation, runs one behaviour on its own, and reads back what came of it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/IVehicleInterface.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

// Reaches a traffic car's private state, to set up a situation exactly and run one of its steps.
struct AIVehicleProbe {
    // Sets the actual and the wanted speed together, because a target left over from the driver
    // would start pulling the car away from the speed just given. Equal values describe a car that
    // is cruising.
    static void SetSpeed(AIVehicle& car, float speed, float target) {
        car.mCurrentSpeed = speed;
        car.mDriver.mTargetSpeed = target;
    }
    static void SetBand(AIVehicle& car, float low, float high) {
        car.mMinSpeed = low;
        car.mMaxSpeed = high;
    }
    // The band as the template gives it, shifted to the traffic's average as at the first drive.
    static void FixBand(AIVehicle& car, float low, float high) {
        // The raw limits have to be in the car before FixSpeedBand, which takes no arguments and
        // so works on what the car already holds.
        SetBand(car, low, high);
        car.FixSpeedBand();
    }
    static float BandLow(const AIVehicle& car) { return car.mMinSpeed; }
    static float TargetSpeed(const AIVehicle& car) { return car.mDriver.mTargetSpeed; }
    static float Brake(const AIVehicle& car) { return car.mControls.brake; }
    static float Gas(const AIVehicle& car) { return car.mControls.gas; }
    static void SetControls(AIVehicle& car, float gas, float brake) {
        car.mControls.gas = gas;
        car.mControls.brake = brake;
        // The car keeps a second brake value beside the control; both are set so that no later
        // step sees the old one.
        car.mBrakeUnflickered = brake;
    }
    static float LateralSpeed(const AIVehicle& car) { return car.mCurrentLateralSpeed; }
    static float Steer(const AIVehicle& car) { return car.mControls.steer; }
    static float FrontDistance(const AIVehicle& car) { return car.mDriver.mFront.distance; }
    static float FrontSpeed(const AIVehicle& car) { return car.mDriver.mFront.speed; }
    static AIVehicle* FrontCar(const AIVehicle& car) { return car.mDriver.mFront.car.get(); }
    // Leaving out the last argument clears a front car set earlier, which describes an obstacle
    // with a distance and a speed but no traffic car to go with it.
    static void SetFront(AIVehicle& car, float distance, float speed, AIVehicle* front = nullptr) {
        car.mDriver.mFront.distance = distance;
        car.mDriver.mFront.speed = speed;
        car.mDriver.mFront.car = front;
    }
    static bool Obstacle(AIVehicle& car, float dT) { return car.mDriver.ObstacleBehaivour(car, dT); }
    static bool Crash(AIVehicle& car, float dT) { return car.mContacts.CrashBehaivour(car, dT); }
    // A car beyond the near band probes ahead with its single far ray.
    static void SetNear(AIVehicle& car, bool near) { car.mCloseToPlayerVehicle = near; }
    static void Probe(AIVehicle& car, float dT) {
        // Uses the car's own probe distance, so tests follow along if that constant changes.
        car.mDriver.FrontObsticleData(car, AIVehicle::kFrontProbeDistance, dT);
    }
    static float Side(const AIVehicle& car, bool isRight, bool forLineChange) {
        return car.mDriver.SideObstacleData(car, isRight, forLineChange);
    }
    static void PickTarget(AIVehicle& car, bool increase) {
        car.mDriver.UpdateTargetSpeedImmediate(car, increase);
    }
    static void Move(AIVehicle& car, float dT) {
        // Tests place cars through the transform, so the car's cached position is refreshed first;
        // otherwise the step could start from where the car used to be.
        car.mCurrentPosition = car.transform()->position();
        car.Move(dT, false);
    }
    static bool Pushed(const AIVehicle& car) { return car.mContacts.mEngagedByMode; }
    static bool Pushing(const AIVehicle& car) { return car.mContacts.mEngagedMode; }
    // Keeps the flag and the front car in agreement: a null front ends the pushing and clears the
    // car as well. The front distance and speed stay as they were.
    static void SetPushing(AIVehicle& car, AIVehicle* front) {
        car.mContacts.mEngagedMode = front != nullptr;
        car.mDriver.mFront.car = front;
    }
    static float BackCollisionTimer(const AIVehicle& car) { return car.mContacts.mBackCollisionTimer; }
    static float HazardTimer(const AIVehicle& car) { return car.mContacts.mCollisionFlashorTimer; }
    static float Sticky(const AIVehicle& car) { return car.mContacts.mLateralCollisionStickyConstant; }
    static bool LateralCollision(const AIVehicle& car) { return car.mContacts.mLateralCollision; }
    static void SetLateralSpeed(AIVehicle& car, float v) { car.mCurrentLateralSpeed = v; }
    static bool ChangingLine(const AIVehicle& car) { return car.mDriver.mChangingLine; }
    static int TargetLane(const AIVehicle& car) { return car.mDriver.mTargetLineIndex; }
    static float SignalTime(const AIVehicle& car) { return car.mDriver.mChangeLineSignalTime; }
    static float TargetLinePosition(const AIVehicle& car) { return car.mDriver.mTargetLinePosition; }
    static void SetTargetLinePosition(AIVehicle& car, float x) { car.mDriver.mTargetLinePosition = x; }
    // Runs the lane-change draw at its next chance: the 10 s timer is about to run out.
    static void DueForDraw(AIVehicle& car) { car.mDriver.mTimerChangeLine = 10.0f; }
    // The selector has two flags, and either one counts as busy.
    static bool DoingSelector(const AIVehicle& car) {
        return car.mDriver.mDoingSelector || car.mDriver.mDoingSelector2;
    }
    static void StartSelector(AIVehicle& car) { car.mDriver.DoSelector(car); }
    static bool HeadToHead(const AIVehicle& car) { return car.mContacts.mHeadToHead; }
};

namespace testing {

// A pusher that is not a traffic car (the player's car, say): it only keeps the speed it is given.
class PusherDouble : public engine::Behaviour, public IVehicleInterface {
public:
    float speed = 0.0f;
    float mass = 1500.0f;
    // Counts calls to the setter, so a test can tell a repeated write of the same speed from no
    // write. Assigning the speed field directly is not counted.
    int writes = 0;
    float CurrentSpeedMs() const override { return speed; }
    void SetCurrentSpeedMs(float s) override {
        speed = s;
        ++writes;
    }
    float Mass() const override { return mass; }
};

// Full extents, not halves, used by MakeCar as the body box's x, y and z. It is an aggregate, so
// {2.5f, 3.0f, 10.0f} gives a larger vehicle and {} the default one.
struct CarSize {
    float width = 2.0f, height = 1.5f, length = 4.5f;
};

// A race scene on the fake clock: a straight road with barriers, a main camera, a traffic manager
// and hand-built traffic cars laid out as the templates lay them.
class TrafficTest : public ::testing::Test {
protected:
    // Both the fixture's clock and the ticks in Drive use this value; if they differed, the cars
    // would move at another pace than the rest of the scene. One second is 50 frames.
    static constexpr double kFrame = 0.02;

    engine::testkit::EngineFixture fx{kFrame, 1.0f};
    VehicleManager* manager = nullptr;
    engine::Transform* camera = nullptr;

    void SetUp() override {
        StartOnEmptyStore();
        GameScenario::ResetForTesting();
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(1234);
        PlayerData::Instance().SetSoundLevel(1.0f);
        // The manager does not exist yet, so this only sets the mode; the UseRace call at the end
        // of SetUp passes it on.
        SetMode(GameScenario::EModeType::eINFINITE);
        ASSERT_TRUE(GameScenario::Instance().SetWayType(GameScenario::EWayType::eONE_WAY));
        Config::Game::PlayerVehiclePerformancedata = {};
        Config::Game::PlayerVehiclePerformancedata.TopSpeed = 240.0f;  // average 72.06 km/h
        Config::Game::PlayerVehiclePerformancedata.AccTime = 10.0f;
        fx.LoadScene(2, [](engine::Scene) { LayRoad(); });
        auto* cam = engine::GameObject::Create("MainCamera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->AddComponent<engine::Camera>();
        camera = cam->transform();
        auto* managerObject = engine::GameObject::Create("RaceController");
        manager = managerObject->AddComponent<VehicleManager>();
        UseRace();
    }

    // The race the parameters describe, handed to the traffic as the race controller hands it.
    void UseRace() {
        // A test that changes GameScenario by any way other than SetMode has to call UseRace
        // afterwards for the manager to be given the change.
        if (manager) manager->SetRace(GameScenario::Instance().Context());
    }
    void SetMode(GameScenario::EModeType mode) {
        ASSERT_TRUE(GameScenario::Instance().SetModeType(mode));
        UseRace();
    }

    static void LayRoad() {
        auto* surface = engine::GameObject::Create("Road");
        surface->SetLayer(engine::LayerMask::NameToLayer("Road"));
        auto* box = surface->AddComponent<engine::BoxCollider>();
        // The box is 0.2 high and centred at -0.1, so its top lies at y 0, the height at which
        // MakeCar places its cars. It reaches from z -2000 to 2000, which bounds how far a test
        // can drive.
        box->center = {0.0f, -0.1f, 0.0f};
        box->size = {16.4f, 0.2f, 4000.0f};
        for (float side : {-1.0f, 1.0f}) {
            auto* wall = engine::GameObject::Create(side < 0 ? "LeftBarrier" : "RightBarrier");
            wall->SetLayer(engine::LayerMask::NameToLayer("RoadBarrier"));
            auto* b = wall->AddComponent<engine::BoxCollider>();
            // The inner face is at 8.45 - 0.25 = 8.2, exactly the road's edge (16.4 / 2), so there
            // is no gap between road and barrier.
            b->center = {side * 8.45f, 0.5f, 0.0f};
            b->size = {0.5f, 1.0f, 4000.0f};
        }
    }

    // A traffic car at (x, 0, z): root with the car and its lamps, "Collider" with the body box
    // on "AIVehicle" (centred at half height), "Body" that yaws, wheel pairs, shadow and horn.
    AIVehicle* MakeCar(const std::string& name, float x, float z, CarSize size = {},
                       bool inverse = false, int lane = -1) {
        auto* root = engine::GameObject::Create(name);
        // Switched off before any component is added, so the car does not come to life while its
        // transforms, lamps, horn and manager are still unset.
        root->SetActive(false);
        root->transform()->SetPosition({x, 0.0f, z});
        if (inverse) root->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        auto child = [](const char* n, engine::Transform* parent) {
            return engine::GameObject::Create(n, parent)->transform();
        };
        engine::Transform* collider = child("Collider", root->transform());
        collider->SetLocalPosition({0.0f, size.height / 2.0f, 0.0f});
        collider->gameObject()->SetLayer(engine::LayerMask::NameToLayer("AIVehicle"));
        auto* box = collider->gameObject()->AddComponent<engine::BoxCollider>();
        box->size = {size.width, size.height, size.length};
        engine::Transform* body = child("Body", root->transform());
        // The wheels hang under the body and turn with its yaw, while the collider, shadow and
        // horn hang under the root and do not.
        engine::Transform* front = child("FrontWheels", body);
        engine::Transform* back = child("BackWheels", body);
        engine::Transform* shadow = child("Shadow", root->transform());
        shadow->SetLocalPosition({0.2f, 0.01f, 0.0f});
        engine::Transform* hornObject = child("Horn", root->transform());
        auto* horn = hornObject->gameObject()->AddComponent<engine::AudioSource>();
        // The horn must stay silent until the car itself plays it, or tests that check isPlaying
        // would see a false honk. Since it loops, it sounds until it is stopped.
        horn->playOnAwake = false;
        horn->loop = true;
        horn->SetClip(engine::AudioClip::Create(name + "/Horn", 2.0f));

        auto* lamps = root->AddComponent<AIVehicleBackLights>();
        auto* car = root->AddComponent<AIVehicle>();
        car->ColliderTransform = collider;
        car->RotationTransform = body;
        car->ForwardWheels = front;
        car->BackwardWheels = back;
        car->ShadowPlane = shadow->gameObject();
        car->HornaSound = horn;
        car->mBackLightController = lamps;
        car->SetManager(manager);
        car->mID = nextId++;
        // Lets the manager's static lookup by collider find this car from its body box.
        VehicleManager::RegisterCollider(box, car);
        // Created, parked, then placed: as the manager does it.
        root->SetActive(true);
        // Lane, road half and direction are set while the car is off, so the activation that
        // follows already finds them in place.
        root->SetActive(false);
        // A negative lane means "work it out from x". Pass one explicitly for a car that stands
        // between lanes.
        if (lane < 0) lane = LaneOf(x);
        car->SetLineIndex(lane);
        // Lanes 0 and 1 form road half 0, lanes 2 and 3 half 1, whichever way the car faces.
        car->mMajorLineIndex = lane < 2 ? 0 : 1;
        car->SetIsInverse(inverse);
        root->SetActive(true);
        return car;
    }

    // The limits are the lane positions themselves, not the midpoints between them: x equal to
    // lines[2] gives lane 2, but slightly less gives lane 1. Values beyond the outer lanes still
    // give 0 or 3, so the result is a valid index.
    static int LaneOf(float x) {
        const auto& lines = Config::Game::Lines;
        if (x < lines[1]) return 0;
        if (x < lines[2]) return 1;
        if (x < lines[3]) return 2;
        return 3;
    }

    // A plain box on a layer, as an obstacle or the player's car.
    static engine::BoxCollider* Box(const char* name, const char* layer, engine::Vector3 centre,
                                    engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        // The position is the middle of the box, so one that rests on the road needs half its
        // height as y, 0.75 for a height of 1.5. It is not registered as a traffic car's collider.
        go->transform()->SetPosition(centre);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }

    // Ticks the cars every frame, as the manager does for cars near the camera.
    void Drive(const std::vector<AIVehicle*>& cars, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The scene advances first, then the cars tick in list order, so a later car meets the
            // earlier ones already moved in this frame.
            fx.Step();
            for (AIVehicle* car : cars) car->Tick(static_cast<float>(kFrame));
        }
    }
    void DriveSeconds(const std::vector<AIVehicle*>& cars, double seconds) {
        // Adding 0.5 before the cut rounds to the nearest frame: a quotient just under 50 still
        // gives 50 frames, not 49.
        Drive(cars, static_cast<int>(seconds / kFrame + 0.5));
    }

    static float X(const AIVehicle* car) { return car->transform()->position().x; }
    static float Z(const AIVehicle* car) { return car->transform()->position().z; }

    // Each test gets a fresh fixture, so ids start at 0 again and are unique among the cars made
    // in that test.
    int nextId = 0;
};

}  // namespace testing
}  // namespace vd
