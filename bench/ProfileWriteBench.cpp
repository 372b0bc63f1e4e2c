#include <benchmark/benchmark.h>

#include <utility>

#include "bench/TempStore.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/PlayerData.h"

namespace {

// Every profile write goes straight to the store; this is what that costs on the SQLite store.
class SqliteProfile {
public:
    SqliteProfile() : mTemp("profile") { engine::PlayerPrefs::SetStore(std::move(mTemp.store)); }
    // Close the store before its folder goes.
    ~SqliteProfile() { engine::PlayerPrefs::SetStore(nullptr); }

private:
    vd::bench::TempStore mTemp;
};

void BM_ProfileSingleWrite(benchmark::State& state) {
    SqliteProfile store;
    auto& profile = vd::PlayerData::Instance();
    int cash = 0;
    for (auto _ : state) benchmark::DoNotOptimize(profile.SetCash(++cash));
}
BENCHMARK(BM_ProfileSingleWrite)->Unit(benchmark::kMicrosecond);

// The shape of a game over: money, statistics, best scores and career progress, about 60 writes.
void GameOverWrites(int n) {
    auto& profile = vd::PlayerData::Instance();
    auto& stats = profile.GameStat();
    for (int i = 0; i < 4; ++i) {
        profile.SetCash(5000 + n + i);
        profile.SetGold(n % 50 + i);
        profile.SetTotalRaceInstance(n + i);
        profile.SetMaxInfiniteScoreOneWay(n + i);
        profile.SetMaxTimeScoreOneWay(n + i);
        stats.SetTotalDistanceTravelled(static_cast<float>(n) * 1.5f + static_cast<float>(i));
        stats.SetTotalOvertakesTaken(n + i);
        stats.SetMaxOvertakeCombo(i);
        stats.SetReverseDirTime(static_cast<float>(n) * 0.25f);
        stats.SetMoneyEarned(n * 10 + i);
        stats.SetHighSpeedTime(static_cast<float>(n) * 0.5f);
        stats.SetNumberOfGamesPlayed(n + i);
        stats.SetTotalRaceTime(static_cast<float>(n) * 60.0f);
        stats.SetMaxSpeed(200.0f + static_cast<float>(i));
        stats.SetDriverScore(n + i);
    }
}

// As the game over does it: one batch, one transaction.
void BM_ProfileGameOverWrites(benchmark::State& state) {
    SqliteProfile store;
    int n = 0;
    for (auto _ : state) {
        auto batch = vd::PlayerData::BeginBatch();
        GameOverWrites(++n);
        benchmark::DoNotOptimize(batch.Commit());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_ProfileGameOverWrites)->Unit(benchmark::kMillisecond);

// The same writes each committed on its own, for comparison.
void BM_ProfileGameOverWritesOneByOne(benchmark::State& state) {
    SqliteProfile store;
    int n = 0;
    for (auto _ : state) GameOverWrites(++n);
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_ProfileGameOverWritesOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
