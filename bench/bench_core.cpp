// Core costs: a frame of many updating components, delayed calls.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    void update() override { angle += 0.5f; }
};

struct Ticker : eng::Component {
    int calls = 0;
    void tick() { ++calls; }
};

void BM_FrameOfUpdates(benchmark::State& state) {
    eng::World w;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        w.createObject("o")->add<Spinner>();
    w.frame(33'333);
    for (auto _ : state)
        w.frame(33'333);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameOfUpdates)->Arg(10'000);

// The same virtual calls from a plain vector, for comparison.
void BM_PlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<eng::Component>> v;
    for (int i = 0; i < n; ++i)
        v.push_back(std::make_unique<Spinner>());
    for (auto _ : state) {
        for (auto& c : v)
            c->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainLoop)->Arg(10'000);

// A component with no per-frame work.
struct Idle : eng::Component {
    int value = 0;
};

// 10,000 components of which one in ten updates: the frame should cost about the updating ones.
void BM_FrameOfSparseUpdates(benchmark::State& state) {
    eng::World w;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        eng::Object* o = w.createObject("o");
        if (i % 10 == 0)
            o->add<Spinner>();
        else
            o->add<Idle>();
    }
    w.frame(33'333);
    for (auto _ : state)
        w.frame(33'333);
    state.SetItemsProcessed(state.iterations() * (n / 10));
}
BENCHMARK(BM_FrameOfSparseUpdates)->Arg(10'000);

// The updating tenth's virtual calls from a plain vector, for comparison (objects interleaved as above).
void BM_PlainLoopSparse(benchmark::State& state) {
    eng::World w;
    const int n = static_cast<int>(state.range(0));
    std::vector<eng::Component*> v;
    for (int i = 0; i < n; ++i) {
        eng::Object* o = w.createObject("o");
        if (i % 10 == 0)
            v.push_back(o->add<Spinner>());
        else
            o->add<Idle>();
    }
    for (auto _ : state) {
        for (eng::Component* c : v)
            c->update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (n / 10));
}
BENCHMARK(BM_PlainLoopSparse)->Arg(10'000);

void BM_DelayedCalls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        eng::World w;
        w.registry().add<Ticker>("Ticker").method("tick", &Ticker::tick);
        auto* t = w.createObject("t")->add<Ticker>();
        for (int i = 0; i < n; ++i)
            t->invoke("tick", 0.001f * static_cast<float>(i % 1000));
        while (t->calls < n)
            w.frame(33'333);
        benchmark::DoNotOptimize(t->calls);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelayedCalls)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
