// The city frame with street enemies chasing the player in the business district: 0, 3, 100 and
// 1,000 copies of the enemy template around the player, each with its straight-line approach.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "bench/CityBench.h"
#include "engine/core/Math.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/world/adversaries/Enemies.h"
#include "game/world/adversaries/EnemyMovement.h"

namespace {

void BM_CityEnemiesChasing(benchmark::State& state) {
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
    // the player in the middle of the district's streets
    const glm::vec3 centre(-70.0f, 0.0f, 10.0f);
    rig->transform().setPosition(centre);
    const int n = static_cast<int>(state.range(0));
    eng::Random& random = w.random();
    for (int i = 0; i < n; ++i) {
        // on a ring from 6 to 9.5 m: inside the chase range and the approach radius
        const float angle = random.range(0.0f, 6.2831853f);
        const float r = random.range(6.0f, 9.5f);
        const glm::vec3 at = centre + glm::vec3(std::cos(angle) * r, 0.0f, std::sin(angle) * r);
        eng::Object* e = w.instantiate(*prefab, at, glm::quat(1, 0, 0, 0));
        // the bench measures the chase, not the wave: no enemy dies
        e->get<game::Enemies>()->currentHealth = 1 << 30;
        auto* m = e->add<game::EnemyMovement>();
        m->player = rig->player;
    }
    for (int i = 0; i < 3; ++i)
        w.frame(bench::kFrameUs);
    for (auto _ : state) {
        // the player circles slowly, so the chase keeps going
        const float t = static_cast<float>(w.time().time());
        rig->transform().setPosition(centre + glm::vec3(std::cos(t * 0.2f), 0.0f, std::sin(t * 0.2f)) * 3.0f);
        w.frame(bench::kFrameUs);
    }
    state.counters["enemies"] = static_cast<double>(w.findObjectsOfType<game::Enemies>().size());
}
BENCHMARK(BM_CityEnemiesChasing)->Arg(0)->Arg(3)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
