// One race frame of the road and its traffic: the endless highway with traffic density 15 and a
// player's car driving at 90 km/h (moved by hand) under the floating origin.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/roads/RoadTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "world/road/RoadManager.h"
#include "world/road/RoadPieceTables.h"
#include "world/traffic/VehicleManager.h"

namespace {

constexpr float kPlayerSpeed = 25.0f;  // m/s

struct TrafficScene {
    engine::testkit::EngineFixture fx{1.0 / vd::Config::Game::TargetFrameRate,
                                      vd::Config::Game::TimeScale};
    engine::Transform* player = nullptr;
    engine::Transform* camera = nullptr;
    vd::RoadManager* road = nullptr;
    // Stays null when the constructor returns early for lack of content. BM_TrafficFrame takes
    // that as its sign of failure, so Frame may use road and traffic without testing them.
    vd::VehicleManager* traffic = nullptr;

    TrafficScene() {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        if (!vd::RoadTemplates::RegisterAll() || !vd::TrafficTemplates::RegisterAll()) return;
        vd::GameScenario& scenario = vd::GameScenario::Instance();
        scenario.SetModeType(vd::GameScenario::EModeType::eINFINITE);
        scenario.SetLevel("Highway");
        scenario.SetWayType(vd::GameScenario::EWayType::eTWO_WAY);
        scenario.SetTrafficDensity(15.0f);
        vd::Config::Game::PlayerVehiclePerformancedata.TopSpeed = 240.0f;
        vd::Config::Game::PlayerVehiclePerformancedata.AccTime = 10.0f;
        // The loader given to the scene instantiates each Highway row once, then the dummy piece.
        fx.LoadScene(2, [](engine::Scene) {
            for (const vd::RoadPieceRow& row : vd::RoadPieceTables::Find("Highway")->Pieces)
                engine::Resources::Instantiate(vd::RoadTemplates::PiecePath("Highway", row.Name));
            engine::Resources::Instantiate(
                vd::RoadTemplates::PiecePath("Highway", vd::RoadPieceTables::kDummyName));
        });
        auto* cam = engine::GameObject::Create("MainCamera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->AddComponent<engine::Camera>();
        camera = cam->transform();
        player = engine::GameObject::Create("Player")->transform();
        player->SetPosition({1.67f, 0.0f, 0.0f});
        auto* controller = engine::GameObject::Create("RaceController");
        road = controller->AddComponent<vd::RoadManager>();
        traffic = controller->AddComponent<vd::VehicleManager>();
        const vd::RaceContext race = scenario.Context();
        traffic->Init(race, player, nullptr, nullptr);
        // The traffic is initialised and connected before road->Init, so the link is already in
        // place for whatever the road does while it starts.
        traffic->ConnectTo(*road);
        road->Init(race, player);
    }

    // Works on a copy of the player's position and writes it back once, after a possible origin
    // shift. The step at the end therefore sees player, camera, road and traffic in the same
    // coordinates.
    void Frame() {
        engine::Vector3 p = player->position();
        // Metres per second times the frame time times the time scale. A frame of 1/60 s at a
        // scale of 1.2 would give 25 / 60 * 1.2 = 0.5 m.
        p.z += kPlayerSpeed * static_cast<float>(fx.frameTime()) * vd::Config::Game::TimeScale;
        // Player, road and traffic all go back by the same distance, so nothing moves relative to
        // anything else while the coordinates stay small. Leaving one of the three out would tear
        // it away from the others. The minus sign is needed because the two Shift calls take an
        // offset to add, while p.z is reduced directly.
        if (p.z > vd::RoadManager::kOriginShiftTrigger) {
            p.z -= vd::RoadManager::kOriginShift;
            road->ShiftRoads(-vd::RoadManager::kOriginShift);
            traffic->ShiftVehicles(-vd::RoadManager::kOriginShift);
        }
        player->SetPosition(p);
        // Taken from the shifted p, so the camera stays 2 m above and 6 m behind the player on a
        // shift frame too.
        camera->SetPosition(p + engine::Vector3{0.0f, 2.0f, -6.0f});
        fx.Step();
    }
};

void BM_TrafficFrame(benchmark::State& state) {
    TrafficScene scene;
    if (!scene.traffic) {
        state.SkipWithError("no road or traffic content");
        return;
    }
    for (int i = 0; i < 120; ++i) scene.Frame();  // the road and the traffic fill up
    for (auto _ : state) scene.Frame();
    // Read once after the loop, so it is the number of cars on the last frame and costs no
    // measured time.
    state.counters["cars"] = static_cast<double>(scene.traffic->VehiclesOnRoad().size());
}
BENCHMARK(BM_TrafficFrame)->Unit(benchmark::kMillisecond);

}  // namespace
