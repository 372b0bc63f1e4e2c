#include <benchmark/benchmark.h>

#include "content/cars/CarTemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/WheelController.h"

namespace {

// One engine and gearbox step of a catalogue car at full throttle in automatic, the wheels
// sweeping through the speed range so the box keeps shifting.
void BM_CarEngineStep(benchmark::State& state) {
    engine::testkit::EngineFixture fx;
    fx.LoadScene(2, [](engine::Scene) {});
    const auto loaded = vd::CarTemplateLoader::LoadFile(vd::CarTemplateLoader::DefaultCarsFolder() / "BMW_M4.json");
    if (!loaded.ok()) {
        state.SkipWithError("BMW_M4.json does not load");
        return;
    }
    auto* e = engine::GameObject::Create("Car")->AddComponent<vd::EngineSimulator>();
    loaded.data->ApplyTo(*e);
    e->mAutomaticTransmission = true;
    e->SetGear(2, false, true);
    e->mInputThrottle = 1.0f;
    const float lowest = vd::WheelController::Rpm(11.111f, loaded.data->setup.WheelRadius);
    const float highest = vd::WheelController::Rpm(85.0f, loaded.data->setup.WheelRadius);
    float wheel = lowest;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e->Simulate(1.0f / 60.0f, wheel, false));
        wheel += 0.05f;
        if (wheel > highest) wheel = lowest;
    }
}
BENCHMARK(BM_CarEngineStep);

}  // namespace
