// One frame of the gameplay city with every object of the scene shown, so every component is live,
// beside a plain loop over as many virtual calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/CityBench.h"
#include "engine/core/Object.h"

namespace {

using bench::kFrameUs;

void showAll(eng::Object& o) {
    o.setActive(true);
    for (const auto& child : o.children())
        showAll(*child);
}

// The city after a few seconds of play with everything in it shown.
std::unique_ptr<eng::World> liveCity() {
    auto w = std::make_unique<eng::World>();
    std::string err;
    if (!bench::loadCity(*w, err)) {
        std::fprintf(stderr, "city: %s\n", err.c_str());
        return nullptr;
    }
    for (const auto& root : w->scenes().activeScene()->roots())
        showAll(*root);
    for (int i = 0; i < 90; ++i)
        w->frame(kFrameUs);
    return w;
}

std::size_t liveComponents(const eng::World& w) {
    std::size_t n = 0;
    for (const eng::Component* c : w.allComponents())
        n += c->alive() && c->isActiveAndEnabled();
    return n;
}

void BM_CityFrame(benchmark::State& state) {
    std::unique_ptr<eng::World> w = liveCity();
    if (!w) {
        state.SkipWithError("the city did not load");
        return;
    }
    const std::size_t n = liveComponents(*w);
    for (auto _ : state)
        w->frame(kFrameUs);
    state.counters["components"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

struct Spinner : eng::Component {
    float angle = 0;
    void update() override { angle += 0.5f; }
};

// As many virtual calls as the city has live components, from a plain vector.
void BM_CityPlainLoop(benchmark::State& state) {
    std::size_t n = 0;
    if (std::unique_ptr<eng::World> w = liveCity()) n = liveComponents(*w);
    std::vector<std::unique_ptr<eng::Component>> v;
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(std::make_unique<Spinner>());
    for (auto _ : state) {
        for (auto& c : v)
            c->update();
        benchmark::ClobberMemory();
    }
    state.counters["components"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_CityPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
