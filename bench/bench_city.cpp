// The idle city: the game's city scene loaded as the app loads it, frames with no input.
#include <benchmark/benchmark.h>

#include "bench/CityBench.h"

namespace {

void BM_CityIdleFrame(benchmark::State& state) {
    eng::World w;
    std::string error;
    if (!bench::loadCity(w, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state)
        w.frame(bench::kFrameUs);
    state.counters["components"] = static_cast<double>(w.allComponents().size());
}
BENCHMARK(BM_CityIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
