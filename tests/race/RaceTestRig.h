/*
 * Builds a small race scene around the real GameManager, with a scripted car, a recording world,
 * scripted services and a headless HUD in place of the rest. SetUp prepares the global state, Race
 * loads a scene and fetches the pointers the test works with, and CountDown steps to the racing
 * state. The car and the world write to one shared log, so the order of calls across both can be
 * checked. Much of what SetUp touches is global and outlives a test, which is why TearDown undoes
 * the installed services, the registered car and the time scale.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/CarrierModeManager.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/links/HeadlessRaceHud.h"
#include "race/controller/IRaceWorld.h"
#include "race/links/RaceServices.h"
#include "race/hud/controls/IOManager.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/race/RaceFakes.h"

namespace vd::testing {

// What the fakes of a race were asked, in order.
inline std::vector<std::string>& RaceLog() {
    // A local static in an inline function is one object for the whole program, so every file that
    // includes this header shares the log. It also survives from test to test, hence the clear in
    // SetUp.
    static std::vector<std::string> log;
    return log;
}

// A car the test drives by setting its read-outs; it moves its own transform.
class ScriptedCar : public FakeVehicle {
public:
    int overtakes = 0;
    bool nitroUsed = false;
    int startRaces = 0, pauses = 0, inits = 0;

    // The count goes up before the event is raised, so a listener that asks for the total already
    // sees this overtake.
    void Overtake(bool right) {
        ++overtakes;
        overtake.Invoke(right);
    }
    void Crash() { crash.Invoke(engine::Vector3{}, {}, true); }
    // Leaves no line in the log, unlike SetDeltaTransform, so a test can position the car without
    // disturbing the calls it compares.
    void SetZ(float z) {
        engine::Vector3 p = transform()->position();
        p.z = z;
        transform()->SetPosition(p);
    }
    void SetDeltaTransform(const engine::Vector3& d) override {
        RaceLog().push_back("car.SetDeltaTransform");
        // Really moves the car, where the base class ignores the call: from z 200.5 a shift of
        // -400 ends at -199.5.
        transform()->SetPosition(transform()->position() + d);
    }
    void SetRaceContext(const RaceContext& context, engine::Ref<ITrafficLookup> traffic,
                        engine::Ref<IRoadReflections> reflections) override {
        RaceLog().push_back("car.SetRaceContext");
        FakeVehicle::SetRaceContext(context, std::move(traffic), std::move(reflections));
    }
    // These are counted and kept out of the log, so sequences compared line by line do not contain
    // them.
    void StartRace(bool) override { ++startRaces; }
    void PauseRace(bool) override { ++pauses; }
    void InitVehicle(bool) override { ++inits; }
    int GetTotalOvertake() const override { return overtakes; }
    bool GetNitroUsed() const override { return nitroUsed; }
    float GetTotalReverseLineSeconds() const override { return totalReverse; }
    float GetTotalHighSpeedSeconds() const override { return totalHighSpeed; }
    // Apart from the instant read-outs, which still come from the base class's reverseSeconds and
    // highSpeedSeconds.
    float totalReverse = 0, totalHighSpeed = 0;
};

// The world as the controller drives it, recorded.
class RecordingWorld : public engine::Behaviour, public IRaceWorld {
public:
    // One entry per DeleteVehicles call, holding the lanes asked for; the position and the other
    // numbers are dropped.
    std::vector<std::vector<int>> deleted;
    std::vector<float> placedCheckPoints;
    RaceContext traffic, road;  // what each was set up for
    int cameraMode = 0;

    void InitTraffic(const RaceContext& race, engine::Transform*, IVehicleControlInterface*) override {
        traffic = race;
        Log("InitTraffic");
    }
    void InitCamera(IVehicleControlInterface*) override { Log("InitCamera"); }
    void InitRoad(const RaceContext& race, engine::Transform*) override {
        road = race;
        Log("InitRoad " + race.Level);
    }
    // Updates the copy taken in InitTraffic, so traffic shows the current density while road keeps
    // the one from the set-up.
    void SetTrafficDensity(float density) override { traffic.TrafficDensity = density; }
    // The cast drops any fraction, so a shift of -400.0 is logged as "ShiftRoads -400" and can be
    // matched as exact text.
    void ShiftRoads(float d) override { Log("ShiftRoads " + std::to_string(static_cast<int>(d))); }
    void ShiftVehicles(float d) override {
        Log("ShiftVehicles " + std::to_string(static_cast<int>(d)));
    }
    void ShiftSkidMarks(float d) override {
        Log("ShiftSkidMarks " + std::to_string(static_cast<int>(d)));
    }
    void ShiftCamera(float d) override {
        Log("ShiftCamera " + std::to_string(static_cast<int>(d)));
    }
    void SetTrafficPaused(bool p) override { trafficPaused = p; }
    void SetTrafficCameraMode(int) override {}
    void DeleteVehicles(const engine::Vector3&, const std::vector<int>& lanes, int, int) override {
        deleted.push_back(lanes);
    }
    void SetCheckPointData(int count, int spacing, float) override {
        Log("SetCheckPointData " + std::to_string(count) + " " + std::to_string(spacing));
    }
    void PlaceCheckPoint(float z) override { placedCheckPoints.push_back(z); }
    bool HasCamera() const override { return true; }
    void SetCameraMode(int mode) override {
        cameraMode = mode;
        // Changing the camera mode also drops a game-over flight still waiting, so its completion
        // does not arrive later.
        mFlight.Cancel();
    }
    void SetCameraFollowData(const CameraFollowData&) override {}
    void CameraGameOver(float, float duration, std::function<void()> done) override {
        // The first three characters of the six-decimal text: 1.5 is logged as "1.5".
        Log("CameraGameOver " + std::to_string(duration).substr(0, 3));
        mFlight.Cancel();
        // The callback is captured by copy because it runs after this function has returned. The
        // check matters since calling an empty std::function throws.
        mFlight.InvokeLater(this, duration, [done] {
            if (done) done();
        });
    }
    bool trafficPaused = false;

private:
    static void Log(const std::string& line) { RaceLog().push_back(line); }
    DelayedInvoke mFlight;
};

// Services whose video and boards a test scripts.
class ScriptedServices : public RaceServices {
public:
    bool videoReady = false, videoWatched = true;
    std::vector<std::pair<std::string, long long>> scores;
    int menuLoads = 0, gameLoads = 0, videosShown = 0;

    bool IsVideoAvaliable() override { return videoReady; }
    void ShowVideo(std::function<void(bool)> done) override {
        ++videosShown;
        // The answer arrives before ShowVideo returns, so the caller's completion runs inside its
        // own call.
        if (done) done(videoWatched);
    }
    void ReportScore(std::string_view key, long long value) override {
        // The key is copied into a string, so the record stays valid after the caller's text is
        // gone.
        scores.emplace_back(key, value);
    }
    // Loads are counted and not carried out, so the scene stays there for the test to inspect.
    void LoadMenu(bool) override { ++menuLoads; }
    void LoadGame() override { ++gameLoads; }
};

// One race scene with the scripted car, the recording world and the headless HUD, on the fake
// clock at 50 frames a real second.
class RaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is emptied before the race parameters are reset, because they read the profile
        // when they start.
        StartOnEmptyStore();
        GameScenario::ResetForTesting();
        // A fixed seed makes the random choices of a race repeat from run to run.
        engine::Random::InitState(77);
        RaceLog().clear();
        RaceServices::Install(&services);
        Config::Game::PlayerVehiclePerformancedata = {};
        // An empty profile selects this car, so the race gets a ScriptedCar under the ordinary
        // resource name. A test that selects another car must register that one too.
        engine::Resources::Register("Cars/MiniCooper", [] {
            auto* go = engine::GameObject::Create("MiniCooper");
            go->AddComponent<ScriptedCar>();
            return go;
        });
    }
    void TearDown() override {
        // The services are a member of this fixture, so the global pointer has to go before the
        // fixture is destroyed.
        RaceServices::Install(nullptr);
        engine::Resources::Unregister("Cars/MiniCooper");
        engine::Time::SetTimeScale(1.0f);
    }

    // Mode first: the race parameters' career test reads it.
    void Race(GameScenario::EModeType mode, int buildIndex = 2,
              std::function<void(HeadlessRaceHud&)> setUp = {}) {
        ASSERT_TRUE(GameScenario::Instance().SetModeType(mode));
        fx.LoadScene(buildIndex, [this, setUp](engine::Scene) {
            auto* hudObject = engine::GameObject::Create("HUD");
            hud = hudObject->AddComponent<HeadlessRaceHud>();
            // Runs before the GameManager exists, so scripted answers are in place when the first
            // offer opens.
            if (setUp) setUp(*hud);
            auto* controller = engine::GameObject::Create("GameManager");
            world = controller->AddComponent<RecordingWorld>();
            controller->AddComponent<CarrierModeManager>();
            gm = controller->AddComponent<GameManager>();
        });
        fx.Step();
        // Null for a missing car as well as for one of another type. A multiplayer race is refused
        // without a car, so the check below leaves that mode out.
        car = dynamic_cast<ScriptedCar*>(gm->Vehicle());
        if (mode != GameScenario::EModeType::eMULTIPLAYER) {
            ASSERT_NE(car, nullptr);
        }
    }
    // Past the count-down (3.8 units at 1.4 a second).
    void CountDown() {
        ASSERT_TRUE(fx.StepUntil(
            [this] { return gm->GameState() == GameManager::EGameState::eRacing; }, 400));
    }
    void StepSeconds(double s) { fx.StepSeconds(s); }
    static PlayerData& Profile() { return PlayerData::Instance(); }

    engine::testkit::EngineFixture fx{0.02, 1.0f};
    ScriptedServices services;
    // The scene owns these objects. Race replaces all four pointers, so after a second Race in one
    // test the values kept from the first must not be used.
    HeadlessRaceHud* hud = nullptr;
    RecordingWorld* world = nullptr;
    GameManager* gm = nullptr;
    ScriptedCar* car = nullptr;
};

}  // namespace vd::testing
