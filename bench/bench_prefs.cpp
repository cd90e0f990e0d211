// Preference store costs: sets that each commit, sets of an unchanged value, gets.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

// The process id in the path keeps runs in parallel from sharing a database. The log is declared
// before the store, so it is destroyed after it.
struct TempStore {
    eng::Log log;
    std::string path = "/tmp/bench_prefs_" + std::to_string(getpid()) + ".db";
    std::unique_ptr<eng::PrefStore> store;

    TempStore() {
        // Files left by an earlier process with the same id would bring their old keys into this
        // run.
        removeFiles();
        store = eng::PrefStore::open(path, log);
    }
    ~TempStore() {
        // The store goes first because a member is destroyed only after the destructor's body, by
        // when its files would already be gone.
        store.reset();
        removeFiles();
    }
    void removeFiles() {
        for (const char* ext : {"", "-wal", "-shm"})
            std::remove((path + ext).c_str());
    }
    // The error_code overload does not throw, so an absent log file counts as 0; a file of
    // 2,500,000 bytes gives 2.5.
    double walMegabytes() const {
        std::error_code ec;
        auto size = std::filesystem::file_size(path + "-wal", ec);
        return ec ? 0.0 : static_cast<double>(size) / 1e6;
    }
};

// Each set changes its value, so each commits; wall time, since a set must not wait for the disk.
void BM_PrefSet(benchmark::State& state) {
    TempStore t;
    int i = 0;
    for (auto _ : state) {
        // Key and value advance together: key0 gets 0, then 100, then 200, so no set repeats the
        // value its key holds.
        t.store->setInt("key" + std::to_string(i % 100), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["wal_MB"] = t.walMegabytes();  // stays bounded: the log is folded back as it grows
}
BENCHMARK(BM_PrefSet)->UseRealTime();

void BM_PrefSetUnchanged(benchmark::State& state) {
    TempStore t;
    // Fills the keys with the values the timed loop writes again: at i = 250 it sets key50 to 50,
    // which it already holds.
    for (int k = 0; k < 100; ++k)
        t.store->setInt("key" + std::to_string(k), k);
    int i = 0;
    for (auto _ : state) {
        t.store->setInt("key" + std::to_string(i % 100), i % 100);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefSetUnchanged)->UseRealTime();

void BM_PrefSave(benchmark::State& state) {
    TempStore t;
    int i = 0;
    for (auto _ : state) {
        // The new value in each pass gives save a fresh change, so the time covers the set and the
        // save together.
        t.store->setInt("key", ++i);
        benchmark::DoNotOptimize(t.store->save());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefSave)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PrefGet(benchmark::State& state) {
    eng::Log log;
    // Kept in memory, so there are no files to remove and no TempStore is needed.
    auto store = eng::PrefStore::open(":memory:", log);
    for (int i = 0; i < 100; ++i)
        store->setInt("key" + std::to_string(i), i);
    int i = 0;
    long sum = 0;
    for (auto _ : state)
        sum += store->getInt("key" + std::to_string(i++ % 100));
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefGet);

}  // namespace

BENCHMARK_MAIN();
