// One headless race frame: the player's car with its eleven contact rays, the endless road and
// the traffic on it, every traffic car probing ahead and to its sides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/CarTemplateLoader.h"
#include "content/CarTemplates.h"
#include "content/RoadTemplates.h"
#include "content/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/HeadlessRaceScene.h"
#include "world/traffic/VehicleManager.h"

namespace {

void BM_HeadlessRaceFrame(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::testkit::EngineFixture fx{1.0 / vd::Config::Game::TargetFrameRate, vd::Config::Game::TimeScale};
    auto carData = vd::CarTemplateLoader::LoadFile(vd::CarTemplateLoader::DefaultCarsFolder() / "bmw_1.json");
    if (!vd::RoadTemplates::RegisterAll() || !vd::TrafficTemplates::RegisterAll() || !carData.ok()) {
        state.SkipWithError("the game data is not usable");
        return;
    }
    fx.LoadScene(2, [](engine::Scene) { vd::RoadTemplates::PlaceScenePieces("Highway"); });
    engine::GameObject* player = vd::CarTemplates::Build(*carData.data);
    fx.Step();
    vd::HeadlessRaceScene race;
    vd::HeadlessRaceScene::Options options;
    options.density = static_cast<float>(state.range(0));
    options.playerSpeedKmh = 110.0f;
    options.seed = 5;
    std::string error;
    if (!race.Build(options, player, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Past the road's first pieces, into a steady stream of traffic.
    for (int i = 0; i < 300; ++i) {
        race.BeforeStep();
        fx.Step();
    }
    double cars = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        race.BeforeStep();
        fx.Step();
        cars += static_cast<double>(race.Traffic()->VehiclesOnRoad().size());
        ++frames;
    }
    state.counters["traffic_cars"] = frames ? cars / static_cast<double>(frames) : 0.0;
}
// Density 6 keeps about thirty traffic cars on the road around the player, 15 about forty.
BENCHMARK(BM_HeadlessRaceFrame)->Arg(6)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
