#include <benchmark/benchmark.h>

#include "content/ui/UiArt.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/UIAtlasLibrary.h"

namespace {

// The start-up's share of the screens' art: reading the built PNGs and packing the two atlases.
// The counter is the atlases' texture memory (the goal is at most 32 MB).
void BM_UiArtLoad(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        if (!vd::UiArt::Load()) {
            state.SkipWithError("the art did not load");
            return;
        }
    }
    state.counters["texture_MB"] = static_cast<double>(vd::UiArt::TextureBytes()) / (1024.0 * 1024.0);
    engine::ui::UIAtlasLibrary::Clear();
}
BENCHMARK(BM_UiArtLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
