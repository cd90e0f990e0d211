/*
 * Tests navigation from building the mesh to agents walking on it. Levels are put together in
 * code, or in one case loaded from a scene file, and the mesh must exist before agents can use it.
 * An agent is given a destination, its path is planned while frames run, and later frames move its
 * transform, which the tests read back. Other tests query the mesh directly, compare the meshes
 * that different obstacles produce, or run the same simulation twice. Time advances only through
 * explicit frame calls of fixed length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>

#include "engine/all/EngineClasses.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace eng;

namespace {

// Frame length in microseconds, so 30 frames make one second. The factor 0.034 in the limits below
// is the same length in seconds, rounded up.
constexpr int64_t kFrame = 33'333;

// A 30 x 30 floor (top at y = 0) split by a wall along z from -10 to 10 at x = 0.
bool buildLevel(World& w, std::string* err) {
    registerEngineClasses(w.registry());  // the floor's collider is its walkable geometry
    Object* floor = w.createObject("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->add<BoxCollider>()->setSize({30, 1, 30});
    // With no size of its own, the marker takes its extent from the box collider on the same
    // object.
    floor->add<NavWalkable>();
    Object* wall = w.createObject("Wall");
    wall->transform().setPosition({0, 1, 0});
    auto* marker = wall->add<NavWalkable>();
    // The wall has no collider; this marker alone cuts it out of the mesh. Centred at height 1
    // with size 1 x 2 x 20, it covers x from -0.5 to 0.5 and stands on the floor.
    marker->area = NavArea::NotWalkable;
    marker->size = {1, 2, 20};
    // No scene is loaded here, so nothing else triggers the build. Objects added after this call
    // are not in the mesh.
    return w.system<NavSystem>().rebuild(err);
}

// Call it after the mesh is built: tests expect the agent to be on the mesh before any frame has
// run. The position is set before the component is added, so the agent never sees the origin as
// its place.
NavAgent* makeAgent(World& w, glm::vec3 at) {
    Object* o = w.createObject("Agent");
    o->transform().setPosition(at);
    return o->add<NavAgent>();
}

struct Nav : ::testing::Test {
    World w;
    // Initialised from w, so it must stay declared below it.
    NavSystem& nav = w.system<NavSystem>();

    void SetUp() override {
        std::string err;
        ASSERT_TRUE(buildLevel(w, &err)) << err;
    }
    NavAgent* agent(glm::vec3 at) { return makeAgent(w, at); }
    // Runs frames until the agent has no path (or the time runs out); returns the frames run.
    int runUntilArrived(NavAgent* a, int maxFrames = 900, std::vector<glm::vec3>* trail = nullptr) {
        for (int i = 0; i < maxFrames; ++i) {
            w.frame(kFrame);
            if (trail) trail->push_back(a->transform().position());
            // Both conditions are needed. Right after setDestination there is no path yet, just a
            // pending one, and testing hasPath alone would report arrival after the first frame.
            if (!a->hasPath() && !a->pathPending()) return i + 1;
        }
        // Also the result when time runs out, so callers test for fewer than maxFrames. The
        // default of 900 frames is 30 seconds.
        return maxFrames;
    }
};

// Leaves out the height, because the mesh surface may lie slightly off the floor; the tests check
// y separately with a tolerance of 0.25.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

TEST_F(Nav, AnAgentGoesAroundTheObstacleToItsDestination) {
    NavAgent* a = agent({-8, 0, 0});
    ASSERT_TRUE(a->isOnNavMesh());
    const glm::vec3 goal(8, 0, 0);
    ASSERT_TRUE(a->setDestination(goal));
    // setDestination only files the request; the path arrives during the next frame.
    EXPECT_TRUE(a->pathPending());
    w.frame(kFrame);
    EXPECT_TRUE(a->hasPath());
    // Even a point hugging the wall needs 26 m: 7.5 across and 10 along make 12.5 to the corner,
    // then 1 past the end and 12.5 back.
    EXPECT_GT(a->remainingDistance(), 25.0f);  // around the end of the wall, not 16 straight through
    std::vector<glm::vec3> trail;
    const int frames = runUntilArrived(a, 900, &trail);
    EXPECT_LT(frames, 900);
    EXPECT_LT(flatDistance(a->transform().position(), goal), 0.1f);
    EXPECT_NEAR(a->transform().position().y, 0.0f, 0.25f);
    int onWallLine = 0;
    for (const glm::vec3& p : trail) {
        // Skips points where the agent's body is clear of the wall's sides, with 5 cm of slack.
        // Whatever remains is level with the wall and must lie beyond its end at 10.
        if (std::abs(p.x) >= 0.5f + a->radius - 0.05f) continue;
        ++onWallLine;
        EXPECT_GT(std::abs(p.z), 10.0f) << "through the wall";
    }
    // Guards against an empty check: if no point fell in the band, the loop would have passed
    // without testing anything.
    EXPECT_GT(onWallLine, 0);
    // it turned to face where it went: the last leg runs back toward z = 0
    EXPECT_GT(std::abs(a->transform().forward().z), 0.3f);
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
}

TEST_F(Nav, AnAgentStopsAtItsStoppingDistance) {
    // z = -12 lies beyond the wall's end at -10, so the route is a straight 16 m. Several tests
    // below use this lane to keep the wall out of the picture.
    NavAgent* a = agent({-8, 0, -12});
    a->stoppingDistance = 2.0f;
    const glm::vec3 goal(8, 0, -12);
    ASSERT_TRUE(a->setDestination(goal));
    runUntilArrived(a);
    const float d = flatDistance(a->transform().position(), goal);
    EXPECT_LE(d, 2.0f + 1e-3f);
    // The agent moves in whole frames, so it can overshoot the stopping line by one step. At a
    // speed of 6, for example, that is 0.204 m, which would allow any distance down to about 1.79.
    EXPECT_GT(d, 2.0f - a->speed * 0.034f - 0.01f);  // at most one frame's travel inside
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    const glm::vec3 stopped = a->transform().position();
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);
    EXPECT_LT(glm::length(a->transform().position() - stopped), 1e-3f);
    // The remaining distance is still measured to the goal after the stop, so it reads about 2
    // here and not 0.
    EXPECT_NEAR(a->remainingDistance(), d, 0.05f);
}

TEST_F(Nav, TurningAnAgentByCodeLeavesItsMotionAlone) {
    NavAgent* a = agent({-8, 0, -12});
    // Otherwise the agent would turn itself and compete with the rotation set in the loop.
    a->updateRotation = false;
    ASSERT_TRUE(a->setDestination({8, 0, -12}));
    for (int i = 0; i < 30; ++i) {
        // Turns from 0 to 290 degrees over the loop. Steering by the facing direction would send
        // the agent in a curve, and treating the turn as an outside move would restart it from
        // rest each frame; either would fail the checks below.
        a->transform().setRotation(eulerToQuat({0, static_cast<float>(i * 10), 0}));
        w.frame(kFrame);
    }
    // a second of travel at full speed after the first half-second of acceleration
    EXPECT_GT(a->transform().position().x, -8.0f + 2.0f);
    EXPECT_GT(glm::length(a->velocity()), 3.0f);
}

TEST_F(Nav, SamplePositionFindsTheNearestMeshPointWithinTheRadius) {
    struct Case {
        const char* what;
        glm::vec3 point;
        float radius;
        bool found;
    };
    // The floor ends at x = 15, so from x = 40 the mesh is at least 25 m away: a radius of 5
    // misses and 30 reaches. From the wall's centre the side is 0.5 m off and the mesh begins
    // further out by the agent's clearance, so 0.5 misses and 2 reaches.
    const Case cases[] = {
        {"just above the floor", {3, 0.5f, 3}, 1.0f, true},
        {"above the floor, out of reach", {3, 1.5f, 3}, 1.0f, false},
        {"inside the wall, the side of it in reach", {0, 0, 0}, 2.0f, true},
        {"inside the wall, too far from its sides", {0, 0, 0}, 0.5f, false},
        {"far outside the mesh", {40, 0, 0}, 5.0f, false},
        {"far outside, with a big radius", {40, 0, 0}, 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NavSample s = nav.samplePosition(c.point, c.radius);
        EXPECT_EQ(s.found, c.found);
        // The position means something only when a point was found.
        if (!s.found) continue;
        EXPECT_LE(glm::length(s.position - c.point), c.radius);
        EXPECT_NEAR(s.position.y, 0.0f, 0.25f);
        EXPECT_GE(std::abs(s.position.x), 0.5f);  // never on the wall's footprint
    }
    NavPath path;
    // Plans within the call, with no agent and no frame, and must find the same way round the
    // wall.
    ASSERT_TRUE(nav.calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_GT(path.length(), 25.0f);
}

TEST_F(Nav, CallsOnADisabledAgentDoNothing) {
    NavAgent* a = agent({-8, 0, -12});
    a->setEnabled(false);
    // Calls that report success return false while disabled, and the others must leave no trace:
    // neither the velocity nor the stopped flag may be stored and take effect later.
    EXPECT_FALSE(a->setDestination({8, 0, -12}));
    EXPECT_FALSE(a->warp({5, 0, 5}));
    a->setVelocity({3, 0, 0});
    a->setStopped(true);
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);
    // Compared exactly, since a disabled agent must not be moved at all, not even pulled onto the
    // mesh surface.
    EXPECT_EQ(a->transform().position(), glm::vec3(-8, 0, -12));
    EXPECT_FALSE(a->hasPath());
    EXPECT_FALSE(a->isStopped());
    a->setEnabled(true);
    EXPECT_TRUE(a->setDestination({8, 0, -12}));
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);
    // Enabling puts the agent back on the mesh without a new warp; from there it must cover 2 m in
    // the first second.
    EXPECT_GT(a->transform().position().x, -6.0f);
}

TEST_F(Nav, VelocityZeroHaltsAtOnceAndStoppedAgentsKeepTheirPath) {
    NavAgent* a = agent({-8, 0, -12});
    ASSERT_TRUE(a->setDestination({8, 0, -12}));
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);
    ASSERT_GT(glm::length(a->velocity()), 3.0f);
    // Takes effect without a frame, bypassing the acceleration limit that applies to normal
    // steering.
    a->setVelocity(glm::vec3(0.0f));
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    const glm::vec3 at = a->transform().position();
    w.frame(kFrame);
    // from rest it may only speed up at its acceleration
    EXPECT_LE(glm::length(a->transform().position() - at), a->acceleration * 0.034f * 0.034f + 1e-3f);
    // Stopping is a pause: the agent brakes but holds on to its path, so clearing the flag resumes
    // the trip without another setDestination.
    a->setStopped(true);
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);
    EXPECT_LT(glm::length(a->velocity()), 1e-3f);
    EXPECT_TRUE(a->hasPath());
    a->setStopped(false);
    runUntilArrived(a);
    EXPECT_LT(flatDistance(a->transform().position(), {8, 0, -12}), 0.1f);
}

TEST_F(Nav, MovedByCodeItResyncsAndKeepsItsDestination_WarpClearsThePath) {
    NavAgent* a = agent({-8, 0, -12});
    ASSERT_TRUE(a->setDestination({8, 0, -12}));
    for (int i = 0; i < 10; ++i)
        w.frame(kFrame);
    a->transform().setPosition({5, 0, 12});  // the other side, far from its path
    // One frame is enough for the agent to notice that its transform no longer matches and to
    // adopt the new place instead of pulling the object back. The old path is useless from here,
    // but the destination is kept and planned for again.
    w.frame(kFrame);
    EXPECT_LT(flatDistance(a->transform().position(), {5, 0, 12}), 0.3f);
    runUntilArrived(a);
    EXPECT_LT(flatDistance(a->transform().position(), {8, 0, -12}), 0.1f);

    ASSERT_TRUE(a->setDestination({-8, 0, 12}));
    w.frame(kFrame);
    // The point is 1 m above the floor; warp drops it onto the mesh and writes the transform at
    // once. Unlike a move by code, it also gives up the destination, so the agent must stay put
    // afterwards.
    ASSERT_TRUE(a->warp({6, 1, 6}));
    EXPECT_LT(flatDistance(a->transform().position(), {6, 0, 6}), 1e-3f);
    EXPECT_NEAR(a->transform().position().y, 0.0f, 0.25f);
    EXPECT_FALSE(a->hasPath());
    for (int i = 0; i < 10; ++i)
        w.frame(kFrame);
    EXPECT_LT(flatDistance(a->transform().position(), {6, 0, 6}), 1e-3f);
    EXPECT_FALSE(a->warp({100, 0, 100}));  // nowhere near the mesh
}

TEST_F(Nav, NudgedByCodeItStartsFromRestWhereItWasPutAndKeepsItsPath) {
    NavAgent* a = agent({-8, 0, -12});
    ASSERT_TRUE(a->setDestination({8, 0, -12}));
    for (int i = 0; i < 30; ++i)
        w.frame(kFrame);
    ASSERT_GT(glm::length(a->velocity()), 3.0f);
    // pushed 5 cm aside every frame, as a script pushes an enemy toward the player
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 to = a->transform().position() + glm::vec3(0, 0, 0.05f);
        a->transform().setPosition(to);
        w.frame(kFrame);
        // Each push resets the speed, so a frame adds no more than one step from rest. Carrying
        // the old speed over would exceed this limit.
        EXPECT_LE(flatDistance(a->transform().position(), to), a->acceleration * 0.034f * 0.034f + 1e-3f);
        // A small push must not cost the path; dropping it every frame would leave the agent
        // forever waiting for a new one.
        EXPECT_TRUE(a->hasPath());
    }
    runUntilArrived(a);
    EXPECT_LT(flatDistance(a->transform().position(), {8, 0, -12}), 0.1f);

    // pushed into the wall it stands on the mesh beside it, not in it
    ASSERT_TRUE(a->warp({-2, 0, 0}));
    // 0.1 m from the wall's face is too close for the agent's radius, so this point is off the
    // mesh. With a radius of 0.5 the first check below demands x below -0.95.
    a->transform().setPosition({-0.6f, 0, 0});
    w.frame(kFrame);
    EXPECT_LT(a->transform().position().x, -0.5f - a->radius + 0.05f);
    EXPECT_LT(flatDistance(a->transform().position(), {-1, 0, 0}), 0.2f);
}

namespace {

// A 60 x 60 floor with a grid of 2 m pillars every 4 m: paths of many polygons.
bool buildPillars(World& w, std::string* err) {
    Object* floor = w.createObject("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    // The marker states its own size, so this level needs no collider.
    floor->add<NavWalkable>()->size = {60, 1, 60};
    // 13 x 13 pillars with centres from -24 to 24. Being 2 m wide at a spacing of 4 m, they leave
    // lanes of 2 m between them.
    for (int i = -6; i <= 6; ++i)
        for (int j = -6; j <= 6; ++j) {
            Object* p = w.createObject("Pillar");
            p->transform().setPosition({4.0f * i, 1, 4.0f * j});
            auto* m = p->add<NavWalkable>();
            m->area = NavArea::NotWalkable;
            m->size = {2, 2, 2};
        }
    return w.system<NavSystem>().rebuild(err);
}

}  // namespace

TEST(NavChase, AgentsChasingAMovingTargetGetTheirPathsAndKeepThem) {
    World w;
    std::string err;
    ASSERT_TRUE(buildPillars(w, &err)) << err;
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 40; ++i)
        agents.push_back(makeAgent(w, {-29.0f + (i % 2), 0, -28.0f + 1.4f * (i / 2)}));
    // the target runs up and down the far side, a metre every five frames or faster: each path is
    // planned behind it, and forty long paths take the planner a few seconds
    std::vector<int> firstPath(agents.size(), -1), pendingAfter(agents.size(), 0);
    for (int f = 0; f < 240; ++f) {
        const float z = 26.0f * std::sin(static_cast<float>(f) * 0.01f);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // Asked again every frame on purpose: a planner that threw away its unfinished work on
            // each new destination would never deliver a path.
            agents[i]->setDestination({28, 0, z});
            if (firstPath[i] < 0 && agents[i]->hasPath()) firstPath[i] = f;
            // Once a path exists, a slightly moved target should be served without a long wait, so
            // frames spent pending are counted and kept below 10.
            if (firstPath[i] >= 0 && agents[i]->pathPending()) ++pendingAfter[i];
        }
        w.frame(kFrame);
    }
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(firstPath[i], 0);
        EXPECT_LT(firstPath[i], 200);
        EXPECT_LT(pendingAfter[i], 10) << "frames planning again after the first path";
        EXPECT_TRUE(agents[i]->hasPath());
        // Having a path is not enough. The agent must have gone in among the pillars, at least 3 m
        // from its start.
        EXPECT_GT(agents[i]->transform().position().x, -25.0f);  // on its way
    }
}

TEST(NavReplay, AgentsMoveTheSameWayOnEveryRun) {
    // Builds a complete world per call, so the two runs share no state and must agree through the
    // simulation alone.
    auto run = [] {
        World world;
        // The error text is not wanted, so a null pointer is passed for it.
        buildLevel(world, nullptr);
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 8; ++i) {
            NavAgent* a = makeAgent(world, {-10.0f + i * 0.7f, 0, -12.0f + (i % 3)});
            a->setDestination({8, 0, 8.0f - i});
            agents.push_back(a);
        }
        for (int f = 0; f < 200; ++f)
            world.frame(kFrame);
        std::vector<glm::vec3> out;
        for (NavAgent* a : agents)
            out.push_back(a->transform().position());
        return out;
    };
    // Exact equality of floats is intended. Planning that depended on the clock or on memory
    // addresses would soon shift a position in the last digits.
    EXPECT_EQ(run(), run());
}

TEST(NavScenes, TheMeshIsBuiltWhenASceneLoads) {
    World w;
    // The file names its component classes as strings, so they must be registered before the load.
    registerEngineClasses(w.registry());
    const std::string path = std::string(NT_BINARY_DIR) + "/nav_scene.json";
    std::ofstream(path) << R"({ "objects": [
      { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "class": "NavWalkable", "size": [20, 1, 20] } ] },
      { "name": "Agent", "position": [-5, 0, 0], "components": [ { "class": "NavAgent", "speed": 6 } ] }
    ] })";
    std::string err;
    ASSERT_NE(w.scenes().loadFile(path, 1, "Nav", &err), nullptr) << err;
    NavSystem& nav = w.system<NavSystem>();
    // No rebuild is called in this test, so the mesh can only come from the scene load.
    ASSERT_TRUE(nav.hasMesh());
    EXPECT_TRUE(nav.samplePosition({0, 0, 0}, 0.5f).found);
    auto* a = w.find("/Agent")->get<NavAgent>();
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->setDestination({5, 0, 0}));
    // 90 frames are 3 seconds. The 10 m take about 1.7 at speed 6, which leaves time for speeding
    // up and braking.
    for (int i = 0; i < 90; ++i)
        w.frame(kFrame);
    EXPECT_LT(flatDistance(a->transform().position(), {5, 0, 0}), 0.1f);
}

// A 20 x 20 floor and a wall across it (x = 0, z -6..6, 2 m tall) made only of a box collider.
TEST(NavObstacles, OnlyStaticSolidBoxCollidersCarveTheMesh) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing.
        void (*dress)(World&, Object& wall);
        bool carves;
    };
    const Case cases[] = {
        {"static", [](World&, Object&) {}, true},
        {"trigger", [](World&, Object& wall) { wall.get<BoxCollider>()->setTrigger(true); }, false},
        {"disabled", [](World&, Object& wall) { wall.get<BoxCollider>()->setEnabled(false); }, false},
        {"kinematic body", [](World&, Object& wall) { wall.add<Rigidbody>()->setKinematic(true); }, false},
        {"body on a parent",
         [](World& w, Object& wall) {
             // Neither collider counts as static: the wall has the body on its own object, while
             // Part has none and must be recognised through its parent.
             wall.add<Rigidbody>()->setKinematic(true);
             Object* part = w.createObject("Part");
             part->transform().setParent(&wall.transform(), false);
             part->add<BoxCollider>()->setSize({0.5f, 2, 12});
         },
         false},
        {"agent", [](World&, Object& wall) { wall.add<NavAgent>(); }, false},
    };
    for (const Case& c : cases) {
        World w;
        registerEngineClasses(w.registry());
        Object* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->add<BoxCollider>()->setSize({20, 1, 20});
        floor->add<NavWalkable>();
        Object* wall = w.createObject("Wall");
        wall->transform().setPosition({0, 1, 0});
        wall->add<BoxCollider>()->setSize({0.5f, 2, 12});
        // Runs after the collider is added, which some of the lambdas fetch, and before the
        // rebuild, which has to see the change.
        c.dress(w, *wall);
        std::string err;
        ASSERT_TRUE(w.system<NavSystem>().rebuild(&err)) << c.name << ": " << err;
        NavPath path;
        ASSERT_TRUE(w.system<NavSystem>().calculatePath({-4, 0, 0}, {4, 0, 0}, path)) << c.name;
        EXPECT_EQ(path.status, NavPathStatus::Complete) << c.name;
        // round the wall's end is more than 14 m; straight across, 8
        EXPECT_EQ(path.length() > 13.0f, c.carves) << c.name << ": " << path.length();
    }
}

TEST(NavObstacles, BlockersCountWhereTheyReachTheWalkableGround) {
    // a 20 x 20 floor and, when given, a 10 m tall block centred at (x, z)
    auto level = [](World& w, std::optional<glm::vec2> block) {
        registerEngineClasses(w.registry());
        Object* floor = w.createObject("Floor");
        floor->transform().setPosition({0, -0.5f, 0});
        floor->add<BoxCollider>()->setSize({20, 1, 20});
        floor->add<NavWalkable>();
        if (block) {
            Object* b = w.createObject("Block");
            // The block's second coordinate is used as z. Its height of 10 around y = 5 puts its
            // base on the floor.
            b->transform().setPosition({block->x, 5, block->y});
            b->add<BoxCollider>()->setSize({6, 10, 4});
        }
        std::string err;
        EXPECT_TRUE(w.system<NavSystem>().rebuild(&err)) << err;
        return &w.system<NavSystem>();
    };
    World bare;
    const NavSystem* plain = level(bare, std::nullopt);
    World far;
    const NavSystem* beyond = level(far, glm::vec2(200, 200));
    // A blocker far from the floor must not stretch the built area, so the mesh has the same
    // number of tiles and polygons as without it.
    EXPECT_EQ(beyond->mesh().tileCount(), plain->mesh().tileCount());
    EXPECT_EQ(beyond->mesh().polygonCount(), plain->mesh().polygonCount());
    // from x 8 to 14: the part over the floor's edge carves it
    World edge;
    const NavSystem* straddled = level(edge, glm::vec2(11, 0));
    // The point is 1 m inside the block's face at x = 8, out of reach for a radius of 0.3, while x
    // = 5 lies 3 m clear of it. The last check shows that x = 9 does have mesh when the block is
    // elsewhere.
    EXPECT_FALSE(straddled->samplePosition({9, 0, 0}, 0.3f).found);
    EXPECT_TRUE(straddled->samplePosition({5, 0, 0}, 0.3f).found);
    EXPECT_TRUE(beyond->samplePosition({9, 0, 0}, 0.3f).found);
}
