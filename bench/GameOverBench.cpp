/*
 * Plays an endless race up to its extra-life offer, then times only the refusal of that offer.
 * Content, scene registration and profile are set up once; each iteration loads the highway scene
 * again, drives, crashes and waits for the offer with the clock stopped. The store's commit
 * counter is read on either side of the refusal, which gives the transactions per game over.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "bench/TempStore.h"
#include "content/cars/CarTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/links/HeadlessRaceHud.h"
#include "race/scenes/RaceScenes.h"

namespace {

// The end of an endless race on the highway scene, on a SQLite profile: the race is set up
// untimed, then turning the extra life down runs the game over with its ~60 profile writes
// in one transaction.
void BM_GameOver(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    vd::bench::TempStore temp("gameover");
    engine::PlayerPrefs::SetStore(std::move(temp.store));
    // Comes after SetStore, so that values cached from an earlier store cannot stand in for this
    // one's.
    vd::PlayerPrefsCryp::ClearCache();
    vd::GameScenario::ResetForTesting();
    if (!vd::CarTemplates::RegisterAll() || !vd::RoadTemplates::RegisterAll() ||
        !vd::TrafficTemplates::RegisterAll()) {
        state.SkipWithError("the content does not load");
        return;
    }
    engine::testkit::EngineFixture fx(1.0 / 60.0, 1.0f);
    vd::RaceScenes::Register(
        [](std::string_view scene) { vd::RoadTemplates::PlaceScenePieces(scene); });
    vd::GameScenario::Instance().SetModeType(vd::GameScenario::EModeType::eINFINITE);
    vd::PlayerData::Instance().SetAutomaticThrottle(true);

    // The store was moved out of temp into PlayerPrefs, so its commit counter is reached from
    // there.
    auto* sqlite = dynamic_cast<engine::SqlitePreferenceStore*>(&engine::PlayerPrefs::Store());
    std::uint64_t commits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadScene("Highway");
        fx.Step();
        auto* gm = engine::FindObjectOfType<vd::GameManager>();
        auto* hud = engine::FindObjectOfType<vd::HeadlessRaceHud>();
        fx.StepUntil([&] { return gm->GameState() == vd::GameManager::EGameState::eRacing; }, 400);
        fx.Step(120);
        // The crash event is raised by hand after two seconds of racing (120 frames of 1/60 s), so
        // no collision has to happen.
        gm->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{}, {}, true);
        fx.StepUntil([&] { return hud->OpenOffer() == vd::HeadlessRaceHud::EOffer::eExtraLife; },
                     200);
        // Read while the clock is stopped, after the set-up, so commits made by loading and racing
        // are left out.
        const std::uint64_t before = sqlite->CommitCount();
        state.ResumeTiming();

        hud->Answer(vd::HeadlessRaceHud::EAnswer::eReject);
        benchmark::DoNotOptimize(gm->IsGameOver());
        state.PauseTiming();
        commits += sqlite->CommitCount() - before;
        state.ResumeTiming();
    }
    // Transactions a game over takes (1: every result in one).
    state.counters["commits"] =
        benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
    engine::PlayerPrefs::SetStore(nullptr);
}
// Without a fixed count the library would size the run by timed work alone, and the many untimed
// frames before each refusal would add up.
BENCHMARK(BM_GameOver)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
