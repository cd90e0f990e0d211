// The idle city: the game's city scene loaded as the app loads it, frames with no input.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"
#include "game/common/GameClasses.h"

namespace {

constexpr int64_t kFrame = 33'333;

void BM_CityIdleFrame(benchmark::State& state) {
    eng::World w;
    registerEngineClasses(w.registry());
    registerGameClasses(w.registry());
    w.system<eng::ServicesSystem>();
    w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
    std::string error;
    if (!w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &error) ||
        !w.scenes().loadNow(2, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 90; ++i)
        w.frame(kFrame);  // settled: starts run, intros over
    for (auto _ : state)
        w.frame(kFrame);
    state.counters["components"] = static_cast<double>(w.allComponents().size());
}
BENCHMARK(BM_CityIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
