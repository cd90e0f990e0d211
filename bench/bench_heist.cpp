// The heist played at once: the executable playing tests/play/heist.play frame by frame as fast as it
// can, in frames per second of wall time and peak memory, beside the executable running the idle
// city for as many frames (the same frames with nobody playing) and a bare start (bench_launch).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/Executable.h"

namespace {

constexpr double kFramesPerSecond = 30;  // the executable's default step

// Frames a script run played, from its result line "NAME.play: passed (N steps, T s of game time)".
double scriptFrames(const bench::ExecutableRun& run) {
    const auto at = run.output.rfind("steps, ");
    double seconds = 0;
    if (at == std::string::npos ||
        std::sscanf(run.output.c_str() + at, "steps, %lf s of game time", &seconds) != 1)
        return 0;
    return seconds * kFramesPerSecond;
}

// The heist's frames: its game time at 30 frames a second, read once from a run.
long heistFrames() {
    static const long frames = [] {
        const std::string prefs = bench::tempPrefs("bench-heist");
        bench::removePrefs(prefs);
        const auto run = bench::runExecutable({NT_GAME_EXE, "--prefs", prefs, "--script",
                                               std::string(NT_SOURCE_DIR) + "/tests/play/heist.play"});
        bench::removePrefs(prefs);
        return static_cast<long>(scriptFrames(run) + 0.5);
    }();
    return frames;
}

void BM_HeistPlayedAtOnce(benchmark::State& state) {
    bench::executableBench(state, {"--script", std::string(NT_SOURCE_DIR) + "/tests/play/heist.play"},
                           scriptFrames);
}
BENCHMARK(BM_HeistPlayedAtOnce)->UseRealTime()->Unit(benchmark::kMillisecond);

// The gameplay city from its start for the heist's frames, with no input.
void BM_IdleCityForTheHeistsFrames(benchmark::State& state) {
    const long frames = heistFrames();
    bench::executableBench(state, {"--scene", "2", "--frames", std::to_string(frames)},
                           [frames](const bench::ExecutableRun&) { return static_cast<double>(frames); });
}
BENCHMARK(BM_IdleCityForTheHeistsFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
