// The player car's per-frame step and its offline performance test.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/TempStore.h"
#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/wheels/SkidmarkManager.h"

namespace {

// A race scene with one mid-range car from its data file, rolling after its first frame.
struct CarScene {
    engine::testkit::EngineFixture fx{1.0 / vd::Config::Game::TargetFrameRate,
                                      vd::Config::Game::TimeScale};
    vd::PlayerVehicleController* car = nullptr;

    // With a temporary store the profile lives in a real SQLite file, as in the game.
    explicit CarScene(int buildIndex, vd::bench::TempStore* temp = nullptr) {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        if (temp && temp->store)
            engine::PlayerPrefs::SetStore(std::move(temp->store));
        else
            engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        fx.LoadScene(buildIndex, [](engine::Scene) {});
        auto data = vd::CarTemplateLoader::LoadFile(vd::CarTemplateLoader::DefaultCarsFolder() /
                                                    "bmw_1.json");
        if (!data.ok()) return;
        engine::GameObject* go = vd::CarTemplates::Build(*data.data);
        car = go->GetComponent<vd::PlayerVehicleController>();
        fx.Step();
    }
};

void StepCar(benchmark::State& state, CarScene& scene) {
    if (!scene.car) {
        state.SkipWithError("no car");
        return;
    }
    scene.car->SetAutomaticTransmission(true);
    scene.car->StartRace(true);
    int frame = 0;
    for (auto _ : state) {
        scene.car->SetThrottle(1.0f);
        scene.car->SetBrake(0.0f);
        scene.car->SetSteer((frame++ / 120) % 2 == 0 ? 0.6f : -0.6f);  // weave between lanes
        scene.fx.Step();
        // Keep the car near the origin, as the race's floating origin does.
        if (scene.car->GetTrasnform()->position().z > 200.0f)
            scene.car->SetDeltaTransform({0.0f, 0.0f, -400.0f});
    }
}

void BM_CarStep(benchmark::State& state) {
    CarScene scene(2);
    StepCar(state, scene);
}
BENCHMARK(BM_CarStep);

// The step with all four tyres marking at 144 km/h in the inside view: once the mark ring is
// full, every frame rebuilds the whole ribbon mesh (about 1,000 segments).
void BM_CarStepSkidding(benchmark::State& state) {
    CarScene scene(2);
    if (!scene.car) {
        state.SkipWithError("no car");
        return;
    }
    scene.car->StartRace(true);
    scene.car->SetPartsEnabledState(0);
    for (auto _ : state) {
        scene.car->SetCurrentSpeedMs(40.0f);
        scene.car->SetThrottle(0.0f);
        scene.car->SetBrake(1.0f);
        scene.car->SetSteer(0.0f);
        scene.fx.Step();
        if (scene.car->GetTrasnform()->position().z > 200.0f)
            scene.car->SetDeltaTransform({0.0f, 0.0f, -400.0f});
    }
}
BENCHMARK(BM_CarStepSkidding);

// A full ring of marks: 1,024 sections in four chains.
vd::SkidmarkManager& FullRing(int last[4]) {
    vd::SkidmarkManager& marks = *vd::SkidmarkManager::Instance();
    for (int i = 0; i < 1024; ++i)
        last[i % 4] = marks.AddSkidMark({static_cast<float>(i % 4), 0.0f, 0.1f * static_cast<float>(i / 4)},
                                        {0.0f, 1.0f, 0.0f}, 0.5f, last[i % 4]);
    marks.RebuildIfUpdated();
    return marks;
}

// Rewriting the whole mark ribbon (about 1,000 segments) once, as after an origin shift.
void BM_SkidmarkRebuild(benchmark::State& state) {
    engine::testkit::EngineFixture fx;
    fx.LoadScene(2, [](engine::Scene) {});
    int last[4] = {-1, -1, -1, -1};
    vd::SkidmarkManager& marks = FullRing(last);
    for (auto _ : state) {
        marks.ShiftSkidMarks(0.0f);
        marks.RebuildIfUpdated();
        benchmark::DoNotOptimize(marks.mMesh->vertexCount());
    }
}
BENCHMARK(BM_SkidmarkRebuild);

// A frame of four tyres marking on the full ring: four sections added, the mesh brought up to date.
void BM_SkidmarkFourTyresMarking(benchmark::State& state) {
    engine::testkit::EngineFixture fx;
    fx.LoadScene(2, [](engine::Scene) {});
    int last[4] = {-1, -1, -1, -1};
    vd::SkidmarkManager& marks = FullRing(last);
    float z = 102.4f;
    for (auto _ : state) {
        for (int tyre = 0; tyre < 4; ++tyre)
            last[tyre] = marks.AddSkidMark({static_cast<float>(tyre), 0.0f, z}, {0.0f, 1.0f, 0.0f}, 0.5f, last[tyre]);
        z += 0.1f;
        marks.RebuildIfUpdated();
        benchmark::DoNotOptimize(marks.mMesh->version());
    }
}
BENCHMARK(BM_SkidmarkFourTyresMarking);

// The same step with the profile (which the car reads every frame) in a SQLite store.
void BM_CarStepSqliteProfile(benchmark::State& state) {
    vd::bench::TempStore temp("carstep");
    {
        CarScene scene(2, &temp);
        StepCar(state, scene);
    }
    engine::PlayerPrefs::SetStore(nullptr);  // close the store before its folder goes
}
BENCHMARK(BM_CarStepSqliteProfile);

void BM_CarPerformanceTest(benchmark::State& state) {
    CarScene scene(8);
    if (!scene.car) {
        state.SkipWithError("no car");
        return;
    }
    for (auto _ : state) {
        vd::VehiclePerformanceData data = scene.car->PerformanceSimulation(0.01f, 150.0f);
        benchmark::DoNotOptimize(data);
        scene.car->ResetVehicle(true);
    }
}
BENCHMARK(BM_CarPerformanceTest)->Unit(benchmark::kMillisecond);

}  // namespace
