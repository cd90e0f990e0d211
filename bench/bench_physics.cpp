// Physics and navigation costs per frame: rays against many static colliders, agents chasing a
// moving target over a city-sized mesh, each as the count doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace eng;

constexpr int64_t kFrame = 33'333;

// `count` static boxes of 1..4 m scattered over a square that grows with the count (constant density).
void scatterBoxes(World& w, int count, Random& rnd) {
    const float half = 100.0f * std::sqrt(static_cast<float>(count) / 2000.0f);
    for (int i = 0; i < count; ++i) {
        Object* o = w.createObject("Box");
        o->transform().setPosition({rnd.range(-half, half), rnd.range(0.0f, 10.0f), rnd.range(-half, half)});
        o->transform().setEulerAngles({0, rnd.range(0.0f, 360.0f), 0});
        o->add<BoxCollider>()->setSize({rnd.range(1.0f, 4.0f), rnd.range(1.0f, 4.0f), rnd.range(1.0f, 4.0f)});
    }
}

std::vector<Ray> makeRays(int count, float half, Random& rnd) {
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i) {
        glm::vec3 dir = rnd.insideUnitSphere();
        if (glm::length(dir) < 1e-3f) dir = {1, 0, 0};
        rays.push_back({{rnd.range(-half, half), rnd.range(0.0f, 10.0f), rnd.range(-half, half)}, dir});
    }
    return rays;
}

// 1,000 rays (100 m each) per frame against N static colliders.
void BM_RaycastsPerFrame(benchmark::State& state) {
    World w;
    Random rnd(7);
    const int colliders = static_cast<int>(state.range(0));
    scatterBoxes(w, colliders, rnd);
    PhysicsWorld& physics = w.system<PhysicsWorld>();
    const auto rays = makeRays(1000, 100.0f * std::sqrt(colliders / 2000.0f), rnd);
    physics.syncTransforms();
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays)
            hits += physics.raycast(r, hit, 100.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RaycastsPerFrame)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

// The same with one collider moved by code before each ray, the worst case for the sync.
void BM_RaycastsWithCodeMoves(benchmark::State& state) {
    World w;
    Random rnd(7);
    scatterBoxes(w, 2000, rnd);
    Object* mover = w.createObject("Mover");
    mover->add<BoxCollider>();
    PhysicsWorld& physics = w.system<PhysicsWorld>();
    const auto rays = makeRays(1000, 100.0f, rnd);
    int hits = 0;
    float t = 0.0f;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays) {
            mover->transform().setPosition({std::sin(t += 0.01f) * 50.0f, 5.0f, 0.0f});
            hits += physics.raycast(r, hit, 100.0f) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RaycastsWithCodeMoves)->Unit(benchmark::kMillisecond);

// A city: 400 x 400 m of ground, 20 x 20 blocks of 12 m buildings with 8 m streets between them.
constexpr int kBlocks = 20;
constexpr float kPitch = 20.0f, kBuilding = 12.0f;

void buildCity(World& w) {
    const float half = kBlocks * kPitch * 0.5f;
    Object* ground = w.createObject("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->add<NavWalkable>()->size = {2 * half, 1, 2 * half};
    for (int i = 0; i < kBlocks; ++i)
        for (int j = 0; j < kBlocks; ++j) {
            Object* b = w.createObject("Building");
            b->transform().setPosition({-half + kPitch * (i + 0.5f), 5.0f, -half + kPitch * (j + 0.5f)});
            auto* m = b->add<NavWalkable>();
            m->area = NavArea::NotWalkable;
            m->size = {kBuilding, 10, kBuilding};
        }
    NavSystem& nav = w.system<NavSystem>();
    nav.settings.cellSize = 0.3f;
    nav.settings.cellHeight = 0.2f;
    nav.rebuild();
}

// A point on a street: the middle of the street between block columns.
glm::vec3 streetPoint(Random& rnd) {
    const float half = kBlocks * kPitch * 0.5f;
    const int street = rnd.range(0, kBlocks + 1);
    const float along = rnd.range(-half + 2.0f, half - 2.0f);
    const float across = -half + street * kPitch;
    return rnd.value() < 0.5f ? glm::vec3(across, 0, along) : glm::vec3(along, 0, across);
}

void BM_NavMeshBuildCity(benchmark::State& state) {
    for (auto _ : state) {
        World w;
        buildCity(w);
        state.counters["tiles"] = w.system<NavSystem>().mesh().tileCount();
        state.counters["polys"] = w.system<NavSystem>().mesh().polygonCount();
    }
}
BENCHMARK(BM_NavMeshBuildCity)->Iterations(1)->Unit(benchmark::kMillisecond);

// N agents re-targeting a moving target every frame, then one frame (crowd update included).
void BM_AgentsChasePerFrame(benchmark::State& state) {
    World w;
    buildCity(w);
    Random rnd(11);
    std::vector<NavAgent*> agents;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Object* o = w.createObject("Agent");
        o->transform().setPosition(streetPoint(rnd));
        agents.push_back(o->add<NavAgent>());
    }
    // the target walks round the streets of the four central blocks at 3 m/s
    float along = 0.0f;
    auto target = [&] {
        const float t = std::fmod(along, 160.0f), side = std::fmod(t, 40.0f) - 20.0f;
        switch (static_cast<int>(t / 40.0f)) {
            case 0:
                return glm::vec3(side, 0, -20);
            case 1:
                return glm::vec3(20, 0, side);
            case 2:
                return glm::vec3(-side, 0, 20);
            default:
                return glm::vec3(-20, 0, -side);
        }
    };
    for (NavAgent* a : agents)
        a->setDestination(target());
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);  // paths planned, crowd moving
    for (auto _ : state) {
        along += 3.0f / 30.0f;
        for (NavAgent* a : agents)
            a->setDestination(target());
        w.frame(kFrame);
    }
    int moving = 0;
    for (NavAgent* a : agents)
        moving += glm::length(a->velocity()) > 0.5f ? 1 : 0;
    state.counters["moving"] = static_cast<double>(moving) / n;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AgentsChasePerFrame)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
