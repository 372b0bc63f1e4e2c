/*
 * Sets up a race inside the engine test fixture, drives the player's car at a steady speed and
 * reports what happens as timestamped text lines to a sink. Start seeds the random sources, loads
 * the scene and the car, then hands over to Build, which wires camera, traffic, road and event
 * handlers together. BeforeStep sets the controls and moves the origin ahead of a step; AfterStep
 * then prints the queued events and compares the traffic with the previous step. Handlers queue
 * into mPending instead of printing, because the time stamp is only known in AfterStep.
 */
#include "race/scenes/HeadlessRaceScene.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "race/links/TrafficContactLink.h"
#include "race/scenes/RacePresentation.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/cameras/CameraController.h"
#include "world/random/ObviousRandomRoadSequence.h"
#include "world/random/ObviousRandomVehicleID.h"
#include "world/random/ObviousRandomVehiclePositions.h"
#include "world/road/RoadInfo.h"
#include "world/road/RoadManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

// Text beyond 255 characters is cut off. The arguments go through C varargs, so strings have to be
// passed as c_str().
std::string Format(const char* format, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

bool HeadlessRaceScene::Start(engine::testkit::EngineFixture& fx, const Content& content, const Options& options,
                              std::string& error) {
    // Checked before any global state changes, so incomplete content leaves the scenario and the
    // random sources as they were.
    if (!content.registerTemplates || !content.placeScenePieces || !content.buildPlayerCar) {
        error = "the race content is not given";
        return false;
    }
    // Done ahead of the content callbacks, so they run with this race's mode, way and density
    // already set; Build sets them again.
    if (!SetRaceParameters(options, error)) return false;
    engine::Random::InitState(static_cast<std::uint32_t>(options.engineSeed));
    if (!content.registerTemplates()) {
        error = "the road, traffic or lighting data is not usable (see the log)";
        return false;
    }
    // The build list keeps the builder: it holds its own copies.
    fx.LoadScene(2, [place = content.placeScenePieces, level = options.level](engine::Scene) { place(level); });
    // Seeded as the race controller does once the scene has loaded, before anything in it has
    // run: both players of a multiplayer race seed alike; the engine's own source is each
    // machine's.
    ObviousRandomRoadSequence::Seed(options.seed);
    ObviousRandomVehicleID::Seed(options.seed);
    ObviousRandomVehiclePositions::Seed(options.seed);
    engine::GameObject* player = content.buildPlayerCar();
    if (!player) {
        error = "the player's car data is not usable (see the log)";
        return false;
    }
    fx.Step();  // the car's first frame
    return Build(options, player, error);
}

bool HeadlessRaceScene::SetRaceParameters(const Options& options, std::string& error) {
    GameScenario& scenario = GameScenario::Instance();
    using Mode = GameScenario::EModeType;
    using Way = GameScenario::EWayType;
    // The first refusal skips the remaining setters, and values accepted before it stay set in the
    // shared scenario.
    if (!scenario.SetModeType(options.multiplayer ? Mode::eMULTIPLAYER : Mode::eINFINITE) ||
        !scenario.SetWayType(options.twoWay ? Way::eTWO_WAY : Way::eONE_WAY) ||
        !scenario.SetTrafficDensity(options.density)) {
        error = "the race parameters refuse the mode, way or density";
        return false;
    }
    // A refused level does not fail the race. Build reads the level back from the scenario, so it
    // sees the one really in force.
    if (!scenario.SetLevel(options.level)) scenario.SetLevel("Highway");
    return true;
}

bool HeadlessRaceScene::Build(const Options& options, engine::GameObject* playerCar, std::string& error) {
    mOptions = options;
    if (!SetRaceParameters(options, error)) return false;
    GameScenario& scenario = GameScenario::Instance();
    // A null car and a car without the controller component end in the same error below.
    mPlayer = playerCar ? playerCar->GetComponent<PlayerVehicleController>() : nullptr;
    if (!mPlayer) {
        error = "the player's car has no controller";
        return false;
    }


    // Taken after the parameters are set; the presentation, the car, the traffic and the road all
    // receive this same context.
    const RaceContext race = scenario.Context();
    engine::Transform* player = mPlayer->GetTrasnform();
    player->SetPosition({options.playerLane, 0.0f, 0.0f});
    if (options.presentation) {
        // Registration is skipped when the camera template is already there, as when an earlier
        // race in this process registered it.
        if (!engine::Resources::Has(RacePresentation::kCameraTemplate)) RacePresentation::RegisterTemplates();
        RacePresentation::Build(scenario.Level(), race);
        // The presentation does not hand its camera back, so it is looked up by type. Only this
        // branch sets mRaceCamera and only the other sets mCamera, which is how BeforeStep knows
        // which one to move.
        mRaceCamera = engine::FindObjectOfType<CameraController>();
        if (!mRaceCamera) {
            error = "the race camera could not be made";
            return false;
        }
        IVehicleControlInterface* car = mPlayer.get();
        mRaceCamera->Init(car->GetTopCamTransform(), car->GetDriverTransform(), car->GetHoodTransform(),
                          car->GetBackTransform(), car);
        mRaceCamera->SetCameraFollowData(car->GetCameraFollowData());
        mRaceCamera->SetCameraMode(CameraController::ECameraMode::Outside);
    } else {
        auto* camera = engine::GameObject::Create("RaceCamera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        mCamera = camera->transform();
        // Two units above the car and six behind it, the same offset BeforeStep uses to follow.
        mCamera->SetPosition(player->position() + engine::Vector3(0.0f, 2.0f, -6.0f));
    }

    // The traffic's speeds follow the car's performance, computed once per process as the race does.
    if (Config::Game::PlayerVehiclePerformancedata.TopSpeed <= 0.0f)
        Config::Game::PlayerVehiclePerformancedata = mPlayer->PerformanceSimulation(0.01f, 150.0f);

    // This object carries the traffic, the road and the contact link, and is also the owner named
    // in the event subscriptions below.
    auto* controller = engine::GameObject::Create("RaceController");
    mTraffic = controller->AddComponent<VehicleManager>();
    mRoad = controller->AddComponent<RoadManager>();
    auto* link = controller->AddComponent<TrafficContactLink>();
    mPlayer->SetRaceContext(
        race, engine::Ref<ITrafficLookup>(link),
        engine::Ref<IRoadReflections>(engine::FindObjectOfType<IRoadReflections>()));
    mTraffic->Init(race, player, mPlayer.get(), nullptr);
    // Subscribed before the road's Init, so a piece created during Init is reported too. The sink
    // is tested when the event fires: with none set at that moment the line is dropped, not kept
    // for later.
    mRoad->OnRoadCreatedEvent.Subscribe(controller, [this](RoadInfo& piece) {
        if (mSink) mPending.push_back(Format("place %s z %.2f length %.0f", piece.gameObject()->name().c_str(),
                                  piece.transform()->position().z, piece.Length));
    });
    mRoad->OnRoadWillDeleteEvent.Subscribe(controller, [this](RoadInfo& piece) {
        if (mSink) mPending.push_back(Format("recycle %s z %.2f", piece.gameObject()->name().c_str(),
                                  piece.transform()->position().z));
    });
    mTraffic->ConnectTo(*mRoad);
    mRoad->Init(race, player);

    mPlayer->OnCrashEvent().Subscribe(
        controller, [this](engine::Vector3 impact, const std::vector<Config::CollisionInfo>& contacts, bool crashed) {
            if (!mSink) return;
            for (const Config::CollisionInfo& c : contacts) {
                // Only touching contacts; a car seen ahead is not one.
                if (c.Distance() >= 0.08f) continue;
                // A contact with something other than a traffic car finds no vehicle here and is
                // printed as car -1.
                const AIVehicle* car = VehicleManager::GetAIVehicleByCollider(c.Collider());
                mPending.push_back(Format("contact type %d/%d car %d gap %.3f impact %.3f%s", c.Type(), c.Type2(),
                                          car ? car->mID : -1, c.Distance(), impact.magnitude(),
                                          crashed ? " crashed" : ""));
            }
        });
    mPlayer->SetAutomaticTransmission(true);
    // The option is in km/h and the setter takes metres per second: 90 / 3.6 = 25.
    mPlayer->SetCurrentSpeedMs(options.playerSpeedKmh / 3.6f);
    mPlayer->StartRace(true);
    return true;
}

// Has to run before the engine step, so that the step already uses the new controls and the
// shifted positions.
void HeadlessRaceScene::BeforeStep() {
    PlayerVehicleController* player = mPlayer.get();
    if (!player) return;
    if (player->Crashed()) {
        // A continue, as the race gives one: the road around the car is cleared and it rolls on.
        if (mSink) mPending.push_back("continue");
        static const std::vector<int> kEveryLane{0, 1, 2, 3};
        mTraffic->DeleteVehicles(player->GetTrasnform()->position(), kEveryLane, 60, 20);
        player->ResetVehicle(true);
        player->StartRace(false);
    }
    // Cruise control: full throttle below the set speed, none above it.
    player->SetThrottle(player->GetSpeed() < mOptions.playerSpeedKmh ? 1.0f : 0.0f);
    // Brake and steering are zeroed on each call, so above the set speed the car merely coasts,
    // and it is never steered out of its lane.
    player->SetBrake(0.0f);
    player->SetSteer(0.0f);
    // The floating origin (single player only).
    if (!mOptions.multiplayer && player->GetTrasnform()->position().z > RoadManager::kOriginShiftTrigger) {
        // Everything placed along z has to move by the same amount before the next step, or gaps
        // would change. If the shift were 1000, a car at 1010 and a road piece at 1060 would
        // become 10 and 60, still 50 apart.
        const float shift = -RoadManager::kOriginShift;
        mRoad->ShiftRoads(shift);
        mTraffic->ShiftVehicles(shift);
        player->SetDeltaTransform({0.0f, 0.0f, shift});
        // Asked first so that Instance is not called on a manager that has already been destroyed.
        if (!SkidmarkManager::IsDestroyed()) SkidmarkManager::Instance()->ShiftSkidMarks(shift);
        if (CameraController* camera = mRaceCamera.get()) camera->Shift(shift);
        if (mSink) mPending.push_back(Format("shift %.0f", shift));
    }
    // Placed from the car's position after any shift, so this camera needs no shift of its own.
    if (engine::Transform* camera = mCamera.get())
        camera->SetPosition(player->GetTrasnform()->position() + engine::Vector3(0.0f, 2.0f, -6.0f));
}

// The time is stored first because Emit prints it. Queued events come out before the traffic
// changes, and all of them carry this step's time, even those queued during Build.
void HeadlessRaceScene::AfterStep(double time) {
    mTime = time;
    for (const std::string& line : mPending) Emit(line);
    mPending.clear();
    if (!mTraffic) return;
    // Spawns, returns to the pool and lane changes, by car id. A car parked and taken again
    // within one frame is a park and a spawn, never a lane change.
    std::map<int, OnRoad> onRoad;
    // These pointers live only for this call. What is kept for the next step is the lane and the
    // activation time, so a car that goes away in between leaves nothing dangling.
    std::map<int, const AIVehicle*> cars;
    for (const AIVehicle* car : mTraffic->VehiclesOnRoad()) {
        onRoad[car->mID] = {car->LineIndex(), car->EnabledTime()};
        cars[car->mID] = car;
    }
    for (const auto& [id, was] : mOnRoad) {
        const auto now = onRoad.find(id);
        // A car 7 activated at 12.0 in the last step and at 12.5 now prints "park car 7" here and
        // a spawn line in the next loop. Both maps are ordered by id, so the order of lines does
        // not depend on the order of the traffic list.
        if (now == onRoad.end() || now->second.activated != was.activated) Emit(Format("park car %d", id));
    }
    for (const auto& [id, now] : onRoad) {
        const auto was = mOnRoad.find(id);
        const AIVehicle* car = cars[id];
        if (was == mOnRoad.end() || was->second.activated != now.activated)
            Emit(Format("spawn car %d %s lane %d z %.2f speed %.2f%s", id, car->gameObject()->name().c_str(),
                        now.lane, car->transform()->position().z, car->CurrentSpeed(),
                        car->IsInverse() ? " oncoming" : ""));
        else if (was->second.lane != now.lane)
            Emit(Format("lane car %d %d -> %d z %.2f", id, was->second.lane, now.lane, car->transform()->position().z));
    }
    // Replaced only after both loops have compared against the old state. It starts out empty, so
    // the first call reports each car already on the road as a spawn.
    mOnRoad = std::move(onRoad);
}

void HeadlessRaceScene::Emit(const std::string& line) const {
    // Time 12.5 becomes "   12.500 ". The line is appended outside Format, so it is not cut a
    // second time.
    if (mSink) mSink(Format("%9.3f ", mTime) + line);
}

}  // namespace vd
