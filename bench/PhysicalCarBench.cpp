// The wheel-collider car's physics step on Bullet, and the ghost player's step.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/physical/PhysicalCarLoader.h"
#include "content/physical/PhysicalCarTemplates.h"
#include "content/physical/TestDriveGround.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/scene/Resources.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "race/recording/CarPlayer.h"
#include "race/recording/RecordingRace.h"
#include "vehicle/physical/CarController.h"

namespace {

// One car from its data file on the test-drive ground (flat asphalt), one 0.02 s physics step a frame.
struct PhysicalCarScene {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    vd::CarController* car = nullptr;

    PhysicalCarScene() {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        fx.engine().dynamics().SetBackend(engine::CreateBulletDynamicsBackend());
        vd::TestDriveGround::LoadFile(vd::TestDriveGround::DefaultFile()).ground.Build();
        const auto data = vd::PhysicalCarLoader::LoadFile(vd::PhysicalCarLoader::Folder() / "Giulia.json");
        if (!data.ok()) return;
        vd::PhysicalCarTemplates::Register(data.car);
        engine::GameObject* go = engine::Resources::Instantiate(std::string(vd::PhysicalCarTemplates::kPathPrefix) + "Giulia");
        car = go ? go->GetComponent<vd::CarController>() : nullptr;
        fx.Step(60);  // settled on its springs
    }
    ~PhysicalCarScene() { engine::PlayerPrefs::SetStore(nullptr); }
};

// One frame, which holds one physics step: the car's own step (wheels, engine, gearbox, sound),
// its anti-roll bar, the wheels' ground rays and tyres, and Bullet's step. Driven in a steady
// circle at a little throttle (above the 0.4 that lets the standstill hold go), so it stays on the ground for any number of iterations.
void BM_PhysicalCarStep(benchmark::State& state) {
    PhysicalCarScene scene;
    if (!scene.car) return state.SkipWithError("no car");
    scene.car->SetAutoShiftGearFromThrottleAndBrake(false);
    scene.car->ShiftGear(2);
    scene.car->SetSteer(0.6f);
    for (int i = 0; i < 300; ++i) {
        scene.car->SetThrottle(0.45f);
        scene.fx.Step();
    }
    for (auto _ : state) {
        scene.car->SetThrottle(0.45f);
        scene.fx.Step();
    }
    state.counters["km/h"] = scene.car->GetSpeed();
}
BENCHMARK(BM_PhysicalCarStep);

// The ghost player's step: following its recording with the damped smoothing and deriving the
// replayed car's speed, velocity, acceleration and steering.
void BM_GhostPlayerStep(benchmark::State& state) {
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    static float clock = 0;
    clock = 0;
    vd::Recording::RecordingRace race;
    race.raceTime = [] { return clock; };
    vd::Recording::RecordingRace::Install(race);
    auto data = std::make_shared<vd::Recording::RecordData>();
    for (int i = 0; i < 20000; ++i) {
        const float t = 0.16f * static_cast<float>(i);
        data->RecordList.push_back({{std::sin(t * 0.3f) * 3.0f, 0, 20.0f * t},
                                    engine::Quaternion::Euler(0, std::sin(t * 0.3f) * 10.0f, 0), std::sin(t) * 20.0f, t});
    }
    auto* player = engine::GameObject::Create("Ghost")->AddComponent<vd::Recording::CarPlayer>();
    player->SetRecordData(data);
    player->StartPlay(true);
    fx.Step();
    for (auto _ : state) {
        clock += 0.02f;
        player->Update();
        if (!player->IsPlaying() || player->PlayIndex() >= static_cast<int>(data->RecordList.size()) - 2) {
            state.PauseTiming();
            player->StopPlay();
            clock = 0;
            player->StartPlay(true);
            state.ResumeTiming();
        }
    }
    vd::Recording::RecordingRace::Uninstall();
}
BENCHMARK(BM_GhostPlayerStep);

}  // namespace
