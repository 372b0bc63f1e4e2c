/*
 * Measures writes to a SQLite preference store in a temporary place: one integer, one text, and a
 * run of sixty mixed values. Each benchmark opens its own store and rewrites the same keys, so the
 * number of keys does not grow with the iterations.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/TempStore.h"

namespace {

using vd::bench::TempStore;

void BM_SqliteSetInt(benchmark::State& state) {
    TempStore temp("setint");
    if (!temp.store) return state.SkipWithError("store did not open");
    int value = 0;
    // The value rises each time, so no write repeats what is already stored.
    for (auto _ : state) benchmark::DoNotOptimize(temp.store->SetInt("cash", ++value));
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetString(benchmark::State& state) {
    TempStore temp("setstring");
    if (!temp.store) return state.SkipWithError("store did not open");
    // A changing value: rewriting identical bytes would cost sqlite nothing and measure nothing.
    const std::string base = "MiniCooper;bmw_1;Highway;LEVEL 12;";
    int round = 0;
    for (auto _ : state) {
        std::string value = base + std::to_string(++round);
        benchmark::DoNotOptimize(temp.store->SetString("profile", value));
    }
}
BENCHMARK(BM_SqliteSetString);

// What a game over writes: counters, records, money and a few texts, each on its own.
void BM_SqliteGameOverBatch(benchmark::State& state) {
    TempStore temp("gameover");
    if (!temp.store) return state.SkipWithError("store did not open");
    std::string keys[60];
    for (int i = 0; i < 60; ++i) keys[i] = "stat_" + std::to_string(i);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 60; ++i) {
            // The index fixes the type, so a key keeps it across rounds: 20 integers, 20 floats
            // and 20 texts. In round 1, stat_3 gets the integer 4 and stat_4 the float 0.5.
            switch (i % 3) {
                case 0:
                    temp.store->SetInt(keys[i], round + i);
                    break;
                case 1:
                    temp.store->SetFloat(keys[i], static_cast<float>(round) * 0.5f);
                    break;
                default:
                    temp.store->SetString(keys[i], "run " + std::to_string(round));
                    break;
            }
        }
    }
    // Sixty items an iteration make the reported rate writes per second, not batches.
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_SqliteGameOverBatch)->Unit(benchmark::kMillisecond);

}  // namespace
