#include <benchmark/benchmark.h>

#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/Tween.h"

using namespace engine;

namespace {

// One frame of a busy menu: 100 tweens running at once (moves, scales, punches and value
// tweens with callbacks) over 50 objects. Their durations outlast the run, so the set stays full.
void BM_TweenFrame(benchmark::State& state) {
    testkit::EngineFixture fx(1.0 / 60.0);
    fx.Step();
    float sink = 0;
    constexpr float kLong = 1.0e7f;
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("panel");
        const float f = static_cast<float>(i);
        switch (i % 3) {
            case 0:
                Tween::MoveLocal(go, {f, -f, 0}, kLong).SetEase(Ease::OutCubic);
                break;
            case 1:
                Tween::ScaleTo(go, {2, 2, 2}, kLong).SetEase(Ease::OutBack);
                break;
            default:
                Tween::PunchScale(go, {0.2f, 0.2f, 0}, kLong);
                break;
        }
        Tween::Value(go, 0.0f, 1.0f, kLong, [&sink](float v) { sink += v; }).SetEase(Ease::OutExpo);
    }
    if (Tween::Count() != 100) state.SkipWithError("expected 100 running tweens");
    for (auto _ : state) {
        fx.Step();
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
