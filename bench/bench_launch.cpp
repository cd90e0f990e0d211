// Launch costs: from the first screen to the first frame of the gameplay city in one process, with
// every wait played in one frame (the first screen's 5 s and 2 s, the menu's 5 s and 4 s), beside a
// bare start of the executable and the executable playing tests/play/launch.play at 30 frames a second.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "game/common/GameClasses.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/front_end/menus/MainMenuManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/services/ads/Ads_Manager.h"
#include "game/services/remote_config/RemoteConfigurationSetting.h"

extern char** environ;

namespace {

std::string tempPrefs() {
    return (std::filesystem::temp_directory_path() / ("bench-launch-" + std::to_string(getpid()) + ".db"))
        .string();
}

void removePrefs(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix);
}

void clearInstances() {
    game::Ads_Manager::resetStatics();
    game::SoundManager::Instance = {};
    game::RemoteConfigurationSetting::instance = {};
    game::MainMenuManager::Instance = {};
    game::GamePlayManager::instance = {};
    game::PlayerDetection::instance = {};
}

struct Launch {
    eng::World w;
    int64_t now = 0;

    explicit Launch(const std::string& prefs) {
        registerEngineClasses(w.registry());
        registerGameClasses(w.registry());
        w.setPrefs(eng::PrefStore::open(prefs, w.log()));
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
        w.scenes().loadBuildTable(w.scenes().root() + "/build.json");
    }
    void frame(double seconds) {
        const int64_t delta = static_cast<int64_t>(seconds * 1e6);
        now += delta;
        w.system<eng::ServicesSystem>().hub().advance(now);
        w.frame(delta);
    }
    void tap(const char* path) {
        if (eng::Object* o = w.find(path))
            if (auto* b = o->get<eng::Button>()) b->click();
        frame(1.0 / 30);
    }
};

void BM_LaunchToFirstGameplayFrame(benchmark::State& state) {
    const std::string prefs = tempPrefs();
    for (auto _ : state) {
        state.PauseTiming();
        removePrefs(prefs);
        clearInstances();
        state.ResumeTiming();
        {
            Launch l(prefs);
            l.w.scenes().loadNow(0);
            l.frame(1.0 / 30);
            l.tap("/FirstScreen/PrivacyPanel/AcceptBtn");
            l.frame(5);
            l.frame(2);
            l.frame(1.0 / 30);
            l.tap("/MenuCanvas/MainPanel/PlayBtn");
            l.frame(5);
            l.tap("/MenuCanvas/CharacterPanel/SelectBtn");
            l.tap("/MenuCanvas/ChasePanel/PoliceChaseBtn");
            l.tap("/MenuCanvas/HeistPanel/PlayBtn");
            l.tap("/MenuCanvas/ModePanel/ClearNightBtn");
            l.frame(4);
            l.frame(1.0 / 30);
            if (l.w.scenes().activeIndex() != 2) state.SkipWithError("the gameplay city did not load");
            benchmark::DoNotOptimize(l.w.time().frame);
        }
        clearInstances();
    }
    removePrefs(prefs);
}
BENCHMARK(BM_LaunchToFirstGameplayFrame)->Unit(benchmark::kMillisecond);

int runExecutable(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void runExecutableBench(benchmark::State& state, std::vector<std::string> extra) {
    const std::string prefs = tempPrefs();
    std::vector<std::string> args = {NT_GAME_EXE, "--prefs", prefs};
    args.insert(args.end(), extra.begin(), extra.end());
    for (auto _ : state) {
        state.PauseTiming();
        removePrefs(prefs);
        state.ResumeTiming();
        if (runExecutable(args) != 0) state.SkipWithError("the executable failed");
    }
    removePrefs(prefs);
}

// Scene 0 loaded and no frame run.
void BM_BareStartOfTheExecutable(benchmark::State& state) {
    runExecutableBench(state, {"--frames", "0"});
}
BENCHMARK(BM_BareStartOfTheExecutable)->Unit(benchmark::kMillisecond);

// The player's road, frame by frame at 30 frames a second (about 17 s of game time).
void BM_ExecutablePlaysTheLaunchScript(benchmark::State& state) {
    runExecutableBench(state, {"--script", std::string(NT_SOURCE_DIR) + "/tests/play/launch.play"});
}
BENCHMARK(BM_ExecutablePlaysTheLaunchScript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
