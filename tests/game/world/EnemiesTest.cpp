/*
 * Puts enemies copied from a prefab on a navigation mesh and checks how their distance to the
 * player switches them between wandering, chasing and attacking, and how touches, deaths and wave
 * rewards follow. Street builds the ground, mesh, player and rig before each test; enemy() then
 * adds one enemy and hands it the rig. The chase tests move the rig, while EnemyMovement goes for
 * the player object set on it. Deaths are counted in a static member that outlives a test, so
 * SetUp resets it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "game/world/adversaries/Enemies.h"
#include "game/world/adversaries/EnemyMovement.h"
#include "tests/game/player_missions/GameFixture.h"

using game::Enemies;
using game::PlayerDetection;

namespace {

// Open walkable ground, the player's body and the rig (whose position the enemies chase) at the origin, and
// enemies copied from the city's enemy template.
struct Street : test::GameWorld {
    eng::Object* player = nullptr;
    PlayerDetection* rig = nullptr;
    eng::Object* ground = nullptr;
    eng::Object* cutScene = nullptr;

    void SetUp() override {
        // The Enemy prefab is looked up under this root, so the root has to be set before prefab()
        // is called.
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
        // A box 1 high centred at -0.5 has its top at y = 0, and a width of 120 takes it 60 either
        // way from the origin. The mesh is built only after the walkable is added, or there would
        // be nothing to build it from.
        ground = at("Ground", {0, -0.5f, 0});
        ground->add<eng::BoxCollider>()->setSize({120, 1, 120});
        ground->add<eng::NavWalkable>();
        ASSERT_TRUE(w.system<eng::NavSystem>().rebuild());
        player = make("Player");
        player->tag = "Player";
        player->add<eng::CharacterController>()->setCenter({0, 1, 0});
        // the rig on its own inactive object: only what the enemies call runs
        eng::Object* holder = make("Rig", nullptr, false);
        rig = holder->add<PlayerDetection>();
        PlayerDetection::instance = rig;
        rig->player = player;
        rig->TotalEarning = make("Cash")->add<eng::Text>();
        rig->InstructionPanel = make("Panel", nullptr, false);
        rig->InstructionText = make("Text")->add<eng::Text>();
        eng::Object* coins = make("Coins");
        coins->add<eng::UIParticleBurst>();
        rig->MyCoinParticle = coins;
        cutScene = make("CutScene", nullptr, false);
        rig->CutScene_Level2 = cutScene;
        rig->enemyPrefab = w.scenes().prefab("Enemy");
        ASSERT_NE(rig->enemyPrefab.get(), nullptr);
        // Statics keep their values between tests in one process, and a leftover count would end a
        // wave too early.
        Enemies::enemyCount = 0;
        PlayerDetection::EnemySpawn = false;
    }
    // An enemy found by the rig; placed, not spawned (its first frame's wander moves it a little).
    Enemies* enemy(glm::vec3 where) {
        eng::Object* e = w.instantiate(*rig->enemyPrefab, where, glm::quat(1, 0, 0, 0));
        Enemies* en = e->get<Enemies>();
        // The frame runs before the rig is assigned, so the rig replaces whatever the enemy found
        // for itself at its start.
        frame();
        en->player = rig;
        return en;
    }
    int cash() { return w.prefs().getInt("Cash"); }
};

// The chase limit is strict. With the rig at (20, 0, 0) the edge enemy is exactly 10 away and does
// not start to chase; with the rig back at the origin the near one is 9.9 away and does.
TEST_F(Street, ChasesFromJustInsideTenMetresAndKeepsItsStateAtExactlyTen) {
    Enemies* near = enemy({0, 0, 9.9f});
    Enemies* edge = enemy({20, 0, 10});
    near->Isplaying = edge->Isplaying = true;
    // hold them in place (the wander would move them), back where they were placed: the first
    // frame's wander has moved them already
    for (auto [e, at] : {std::pair{near, glm::vec3(0, 0, 9.9f)}, std::pair{edge, glm::vec3(20, 0, 10)}}) {
        e->agent->setEnabled(false);
        e->transform().setPosition(at);
    }
    rig->transform().setPosition({20, 0, 0});
    // the edge enemy is now 10 m from the player: it keeps wandering
    frame();
    EXPECT_FALSE(edge->FollowPlayer);
    rig->transform().setPosition({0, 0, 0});
    frame();
    EXPECT_TRUE(near->FollowPlayer);
}

TEST_F(Street, AChaserLosesThePlayerBeyondTenMetresAndWandersAgain) {
    Enemies* e = enemy({0, 0, 7});
    frame();
    EXPECT_TRUE(e->FollowPlayer);
    // The gap grows from 7 m to about 37 m, far more than the enemy could make up in the two
    // frames that follow.
    rig->transform().setPosition({0, 0, -30});
    frames(2);
    EXPECT_FALSE(e->FollowPlayer);
    EXPECT_TRUE(e->animator->getBool("Idle"));
    EXPECT_FLOAT_EQ(e->agent->speed, Enemies::kWanderSpeed);
}

TEST_F(Street, WithinFiveMetresItAttacksAndShowsItsIndicator) {
    Enemies* e = enemy({0, 0, 4});
    // Two frames are allowed, so the enemy may take up the chase in one and the attack in the
    // next.
    frames(2);
    EXPECT_TRUE(e->target->enabled());
}

TEST_F(Street, HealthDecidesHowManyTouchesKill) {
    struct Case {
        int health;
        int touches;
    };
    // The rows fit a touch that costs 20 health, with death at 0: 100 is down to 20 after four
    // touches and to 0 on the fifth, 40 lasts for two, and 10 is used up by the first.
    for (const Case c : {Case{100, 5}, Case{10, 1}, Case{40, 2}}) {
        Enemies* e = enemy({30, 0, 30});
        e->currentHealth = c.health;
        eng::Collider* body = player->get<eng::CharacterController>();
        // Touches are called directly, so their number does not hang on physics contacts. This
        // loop gives one fewer than needed, and none when a single touch kills.
        for (int i = 1; i < c.touches; ++i)
            e->onTriggerEnter(*body);
        EXPECT_FALSE(e->isDead()) << c.health;
        e->onTriggerEnter(*body);
        EXPECT_TRUE(e->isDead()) << c.health;
    }
}

TEST_F(Street, AnEnemyDiesOnceAndIsRemovedThreeSecondsLater) {
    Enemies* e = enemy({30, 0, 30});
    // The handle turns empty once the object is removed, whereas e would then dangle, so the last
    // checks ask the handle.
    eng::Handle<eng::Object> body(&e->object());
    const int start = cash();
    e->Die();
    eng::Collider* touch = player->get<eng::CharacterController>();
    // The touch, the damage and the second Die must all be ignored on a dead enemy. Otherwise the
    // count, the 500 and the log line would come twice, and a single enemy could end the wave.
    e->onTriggerEnter(*touch);
    e->TakeDamage(100);
    e->Die();
    EXPECT_EQ(Enemies::enemyCount, 1);
    EXPECT_EQ(cash(), start + 500);
    EXPECT_EQ(count("else_______________1"), 1);
    EXPECT_FALSE(e->enabled());
    EXPECT_FALSE(e->agent->enabled());
    run(2.9);
    EXPECT_TRUE(body.get());
    run(0.2);
    EXPECT_FALSE(body.get());
}

// The count starts at 0 and rises with each death. The first two pay 500 each; the third pays 1000
// in place of 500, shows the cut scene and leaves EnSP scheduled, which makes 2000 in all.
TEST_F(Street, TheThirdDeathEndsTheWaveAndPaysAThousand) {
    for (int i = 1; i <= 3; ++i) {
        const int before = cash();
        Enemies* e = enemy({30, 0, 30});
        // Raised again in each round because a death clears it; without this the check after Die
        // would pass with nothing done.
        PlayerDetection::EnemySpawn = true;
        e->Die();
        EXPECT_FALSE(PlayerDetection::EnemySpawn);
        EXPECT_EQ(cash(), before + (i < 3 ? 500 : 1000)) << i;
        EXPECT_EQ(cutScene->activeSelf(), i == 3) << i;
    }
    EXPECT_TRUE(logged("success_______________3"));
    EXPECT_TRUE(rig->isInvoking("EnSP"));
}

TEST_F(Street, AFailedSampleSetsNoDestinationAndTheNextFrameSamplesAgain) {
    Enemies* e = enemy({0, 0, 30});
    e->agent->resetPath();
    // far off the mesh: nothing to sample within reach
    e->object().transform().setPosition({500, 0, 500});
    const glm::vec3 before = e->runawayDestination;
    // Starting from zero, a high value afterwards can only come from this call. A failed sample
    // leaves the timer at or above kWanderSeconds, so the next frame is due to try again instead
    // of waiting out an interval.
    e->time = 0.0f;
    e->MovingtheObjectRandomly();
    EXPECT_EQ(e->runawayDestination, before);
    EXPECT_GE(e->time, Enemies::kWanderSeconds);
    // back on the mesh, the next frame picks a point
    e->object().transform().setPosition({0, 0, 30});
    frames(2);
    // A sample that succeeds restarts the timer, so only the few frames since then are on it.
    EXPECT_LT(e->time, 1.0f);
    EXPECT_NE(e->runawayDestination, before);
}

TEST_F(Street, TheApproachMovesStraightAtItsSpeedOnlyWithinItsRadius) {
    eng::Object* e = make("Mover");
    e->transform().setPosition({0, 3, 8});
    auto* m = e->add<game::EnemyMovement>();
    m->player = player;
    m->moveSpeed = 2.0f;
    m->spawnRadius = 10.0f;
    // The approach is straight in three dimensions, height included: the distance falls from
    // sqrt(73) = 8.54 to about 6.54 in one second at 2 m/s.
    run(1.0);
    EXPECT_NEAR(glm::distance(e->transform().position(), glm::vec3(0)),
                glm::length(glm::vec3(0, 3, 8)) - 2.0f, 0.1f);
    e->transform().setPosition({0, 0, 12});
    run(1.0);
    EXPECT_EQ(e->transform().position(), glm::vec3(0, 0, 12));
    // The gap is smaller than one step, so the step has to be cut to the distance left, or the
    // mover would swing back and forth across the player.
    e->transform().setPosition({0, 0, 0.01f});
    run(0.5);
    EXPECT_EQ(e->transform().position(), glm::vec3(0));
}

// Where the object has a NavAgent, EnemyMovement must pass it the speed and the goal and leave the
// transform alone.
TEST_F(Street, OnTheMeshTheApproachWalksTheAgentAloneAtItsSpeed) {
    Enemies* e = enemy({0, 0, 8});
    auto* m = e->object().add<game::EnemyMovement>();
    m->player = player;
    m->moveSpeed = 2.0f;
    m->spawnRadius = 10.0f;
    run(1.0);
    // one mover at 2 m/s from rest: two would cover nearly twice as much
    const float covered = 8.0f - glm::length(e->object().transform().position());
    EXPECT_GT(covered, 1.0f);
    EXPECT_LE(covered, 2.05f);
    EXPECT_FLOAT_EQ(e->agent->speed, 2.0f);
    // Only x and z are compared, since the point on the mesh may lie at another height than the
    // player.
    const glm::vec3 goal = e->agent->destination();
    EXPECT_LT(glm::length(glm::vec2(goal.x, goal.z)), 0.1f);
}

TEST_F(Street, AnApproachingEnemyGoesRoundAWallNotThroughIt) {
    // The wall fills x from -3 to 3 and z from 3.75 to 4.25, right across the line from the enemy
    // at z = 8 to the player. The mesh has to be rebuilt after it is added, or the path would
    // still run straight through.
    eng::Object* wall = at("Wall", {0, 1, 4});
    wall->add<eng::BoxCollider>()->setSize({6, 2, 0.5f});
    ASSERT_TRUE(w.system<eng::NavSystem>().rebuild());
    Enemies* e = enemy({0, 0, 8});
    auto* m = e->object().add<game::EnemyMovement>();
    m->player = player;
    const eng::Handle<eng::Object> body = e->object().handle();
    // The smallest distance is kept along the way, because the body may no longer exist when the
    // loop ends.
    float closest = 1e9f;
    for (int i = 0; i < 300; ++i) {
        frame();
        if (!body) break;  // the enemy may be gone once it reached the player
        const glm::vec3 p = body->transform().position();
        ASSERT_FALSE(std::abs(p.x) < 3.0f && std::abs(p.z - 4.0f) < 0.25f) << "through the wall at " << i;
        closest = std::min(closest, glm::length(p));
    }
    EXPECT_LT(closest, 1.5f);
}

TEST_F(Street, WhileAttackingTheTriggerStaysSetAndIsFiredAgainOnceTaken) {
    Enemies* e = enemy({0, 0, 4});
    // Without its agent the enemy stays at 4 m, inside the attack range for the whole test.
    e->agent->setEnabled(false);
    frames(3);
    EXPECT_TRUE(e->animator->isTriggerSet("Happy"));
    // A trigger that is set is still waiting to be taken, so three more attack frames must not
    // raise this count.
    const int fired = e->animator->triggerCount("Happy");
    frames(3);
    EXPECT_EQ(e->animator->triggerCount("Happy"), fired);
    // taken, as a transition takes it: set again on the next attack frame
    e->animator->resetTrigger("Happy");
    frame();
    EXPECT_TRUE(e->animator->isTriggerSet("Happy"));
}

// A flag raised here would announce a wave with no enemy in it, and it is an enemy's death that
// clears the flag.
TEST_F(Street, SpawningWithoutATemplateLeavesTheFlagClear) {
    rig->enemyPrefab = nullptr;
    rig->SpawnEnemies(1);
    EXPECT_FALSE(PlayerDetection::EnemySpawn);
}

}  // namespace
