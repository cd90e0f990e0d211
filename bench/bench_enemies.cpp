// The city frame with street enemies in the business district: 0, 3, 100 and 1,000 copies of the
// enemy template chasing the player (on a ring around it), and 1,000 spread over the district's
// streets (most wander, those near the player chase), each with its approach as the spawner adds it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "bench/CityBench.h"
#include "engine/core/Math.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/world/adversaries/Enemies.h"
#include "game/world/adversaries/EnemyMovement.h"

namespace {

// the player in the middle of the district's streets
const glm::vec3 kCentre(-70.0f, 0.0f, 10.0f);

// Loads the city, puts n enemies where place says and runs the frames, the player circling slowly.
void runEnemies(benchmark::State& state, const std::function<glm::vec3(eng::Random&)>& place) {
    eng::World w;
    std::string error;
    if (!bench::loadCity(w, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::PlayerDetection* rig = game::PlayerDetection::instance.get();
    eng::Object* prefab = w.scenes().prefab("Enemy");
    if (!rig || !prefab) {
        state.SkipWithError("no rig or no enemy template");
        return;
    }
    rig->transform().setPosition(kCentre);
    const int n = static_cast<int>(state.range(0));
    eng::Random& random = w.random();
    for (int i = 0; i < n; ++i) {
        eng::Object* e = w.instantiate(*prefab, place(random), glm::quat(1, 0, 0, 0));
        // the bench measures the enemies moving, not the wave: no enemy dies
        e->get<game::Enemies>()->currentHealth = 1 << 30;
        auto* m = e->add<game::EnemyMovement>();
        m->player = rig->player;
    }
    for (int i = 0; i < 3; ++i)
        w.frame(bench::kFrameUs);
    for (auto _ : state) {
        // the player circles slowly, so the chase keeps going
        const float t = static_cast<float>(w.time().time());
        rig->transform().setPosition(kCentre +
                                     glm::vec3(std::cos(t * 0.2f), 0.0f, std::sin(t * 0.2f)) * 3.0f);
        w.frame(bench::kFrameUs);
    }
    state.counters["enemies"] = static_cast<double>(w.findObjectsOfType<game::Enemies>().size());
}

void BM_CityEnemiesChasing(benchmark::State& state) {
    // on a ring from 6 to 9.5 m: inside the chase range and the approach radius
    runEnemies(state, [](eng::Random& random) {
        const float angle = random.range(0.0f, 6.2831853f);
        const float r = random.range(6.0f, 9.5f);
        return kCentre + glm::vec3(std::cos(angle) * r, 0.0f, std::sin(angle) * r);
    });
}
BENCHMARK(BM_CityEnemiesChasing)->Arg(0)->Arg(3)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CityEnemiesSpread(benchmark::State& state) {
    // anywhere on the district's streets, 70 x 70 m around the player: about one enemy in 5 m^2
    runEnemies(state, [](eng::Random& random) {
        return kCentre + glm::vec3(random.range(-35.0f, 35.0f), 0.0f, random.range(-35.0f, 35.0f));
    });
}
BENCHMARK(BM_CityEnemiesSpread)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
