// Launch costs: from the first screen to the first frame of the gameplay city in one process, with
// every wait played in one frame (the first screen's 5 s and 2 s, the menu's 5 s and 4 s), beside a
// bare start of the executable and the executable playing tests/play/launch.play at 30 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/Executable.h"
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

namespace {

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
    const std::string prefs = bench::tempPrefs("bench-launch");
    for (auto _ : state) {
        state.PauseTiming();
        bench::removePrefs(prefs);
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
    bench::removePrefs(prefs);
}
BENCHMARK(BM_LaunchToFirstGameplayFrame)->Unit(benchmark::kMillisecond);

// Scene 0 loaded and no frame run.
void BM_BareStartOfTheExecutable(benchmark::State& state) {
    bench::executableBench(state, {"--frames", "0"});
}
BENCHMARK(BM_BareStartOfTheExecutable)->UseRealTime()->Unit(benchmark::kMillisecond);

// The player's road, frame by frame at 30 frames a second (about 17 s of game time).
void BM_ExecutablePlaysTheLaunchScript(benchmark::State& state) {
    bench::executableBench(state, {"--script", std::string(NT_SOURCE_DIR) + "/tests/play/launch.play"});
}
BENCHMARK(BM_ExecutablePlaysTheLaunchScript)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
