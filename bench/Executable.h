#pragma once
// Runs the game's executable for a benchmark: stdout kept, stderr dropped, with its wall time and
// peak memory (the child's maximum resident set, from wait4).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace bench {

struct ExecutableRun {
    int status = -1;  // exit status; -1 when it did not exit
    double seconds = 0;
    double maxRssMB = 0;
    std::string output;
};

inline ExecutableRun runExecutable(const std::vector<std::string>& args) {
    ExecutableRun run;
    const auto start = std::chrono::steady_clock::now();
    const test::Child child = test::spawnWithOutput(args);
    char buf[4096];
    for (ssize_t n; (n = read(child.out, buf, sizeof buf)) > 0;)
        run.output.append(buf, static_cast<std::size_t>(n));
    if (child.out >= 0) close(child.out);
    if (child.pid < 0) return run;
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssMB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A preference file of the process's own under the temp folder, and its removal with its side files.
inline std::string tempPrefs(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(name) + "-" + std::to_string(getpid()) + ".db"))
        .string();
}

inline void removePrefs(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix);
}

// Runs the executable with a fresh preference file once per iteration, timed by wall clock (use
// UseRealTime). Counters: the peak memory of a run and, when `frames` says how many frames a run
// played, frames per second of wall time.
inline void executableBench(benchmark::State& state, const std::vector<std::string>& extra,
                            const std::function<double(const ExecutableRun&)>& frames = {}) {
    const std::string prefs = tempPrefs("bench-executable");
    std::vector<std::string> args = {NT_GAME_EXE, "--prefs", prefs};
    args.insert(args.end(), extra.begin(), extra.end());
    double seconds = 0, played = 0, maxRss = 0;
    for (auto _ : state) {
        state.PauseTiming();
        removePrefs(prefs);
        state.ResumeTiming();
        const ExecutableRun run = runExecutable(args);
        if (run.status != 0) {
            state.SkipWithError("the executable failed");
            break;
        }
        seconds += run.seconds;
        maxRss = std::max(maxRss, run.maxRssMB);
        if (frames) played += frames(run);
    }
    removePrefs(prefs);
    state.counters["max_rss_MB"] = maxRss;
    if (frames && seconds > 0) state.counters["frames_per_s"] = played / seconds;
}

}  // namespace bench
