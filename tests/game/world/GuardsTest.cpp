// The station guard and the two police chasers against a player with health, on open walkable
// ground.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/world/adversaries/AIPolice.h"
#include "game/world/adversaries/AIPoliceDravik.h"
#include "game/world/adversaries/GradAI.h"
#include "tests/game/player_missions/GameFixture.h"

using game::AIPolice;
using game::AIPoliceDravik;
using game::GradAI;
using game::PlayerHealth;

namespace {

struct Guards : test::GameWorld {
    eng::Object* player = nullptr;
    PlayerHealth* health = nullptr;
    eng::Object* hud = nullptr;

    void SetUp() override {
        eng::Object* ground = at("Ground", {0, -0.5f, 0});
        ground->add<eng::BoxCollider>()->setSize({80, 1, 80});
        ground->add<eng::NavWalkable>();
        ASSERT_TRUE(w.system<eng::NavSystem>().rebuild());
        auto* hub = idleHub();
        hud = make("Hud");
        hub->MainPlayerCanvas = hud;
        player = make("Player");
        player->tag = "Player";
        player->add<eng::CharacterController>()->setCenter({0, 1, 0});
        health = player->add<PlayerHealth>();
        frame();
    }
    // Frames until the player's health changes, at most `limit`; the count, or -1.
    int framesToDamage(int limit) {
        const int before = health->currentHealth;
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (health->currentHealth != before) return i;
        }
        return -1;
    }
    GradAI* guard(glm::vec3 where) {
        eng::Object* g = at("Guard", where);
        g->add<eng::Animator>();
        auto* ai = g->add<GradAI>();
        ai->animator = g->get<eng::Animator>();
        return ai;
    }
    AIPoliceDravik* striker(glm::vec3 where, bool withAgent = true) {
        eng::Object* o = at("Officer", where);
        if (withAgent) o->add<eng::NavAgent>();
        o->add<eng::Animator>();
        auto* ai = o->add<AIPoliceDravik>();
        ai->animator = o->get<eng::Animator>();
        return ai;
    }
    // Moves the player; the agents' positions are left alone.
    void playerAt(glm::vec3 where) { player->transform().setPosition(where); }
};

// At 30 frames a second a shot takes 20 or 21 frames: 1 / 1.5 s, to the frame.
TEST_F(Guards, TheGuardFiresFromTwentyMetresOnItsTimerAndHidesTheHud) {
    GradAI* ai = guard({0, 0, 20});
    frame();
    EXPECT_TRUE(ai->animator->getBool("isAiming"));
    const int first = framesToDamage(30);
    EXPECT_GE(first, 19);
    EXPECT_LE(first, 21);
    EXPECT_EQ(health->currentHealth, 85);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(ai->animator->triggerCount("Shoot"), 1);
    hud->setActive(true);
    const int second = framesToDamage(30);
    EXPECT_GE(second, 20);
    EXPECT_LE(second, 21);
    EXPECT_EQ(health->currentHealth, 70);
    EXPECT_FALSE(hud->activeSelf());

    // a step beyond the range: no aim, and the wait starts over on return
    playerAt({0, 0, -0.01f});
    run(2.0);
    EXPECT_FALSE(ai->animator->getBool("isAiming"));
    EXPECT_EQ(ai->fireTimer, 0.0f);
    EXPECT_EQ(health->currentHealth, 70);
    playerAt({0, 0, 0});
    EXPECT_GE(framesToDamage(30), 19);
}

TEST_F(Guards, AWallOnABlockingLayerHidesThePlayerFromTheGuard) {
    GradAI* ai = guard({0, 0, 10});
    ai->useLineOfSight = true;
    ai->losBlockers = 1 << 8;
    eng::Object* wall = at("Wall", {0, 1.6f, 5});
    wall->add<eng::BoxCollider>()->setSize({4, 4, 0.2f});
    // on a layer the guard sees through: he fires
    EXPECT_GT(framesToDamage(25), 0);
    run(0.3);
    wall->layer = 8;
    frame();
    EXPECT_FALSE(ai->animator->getBool("isAiming"));
    EXPECT_EQ(ai->fireTimer, 0.0f);
    EXPECT_EQ(framesToDamage(60), -1);
}

TEST_F(Guards, NoPlayerHealthStillHidesTheHudAndShotsDoNoHarm) {
    eng::Object* dummy = make("Dummy");
    GradAI* ai = guard({0, 0, 5});
    ai->player = dummy;
    run(0.8);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(health->currentHealth, 100);
}

// No rate means no shots (nothing is divided by it); a player straight above or below, or at the
// guard's eye, leaves the guard's rotation as it was.
TEST_F(Guards, AZeroRateOrDirectionChangesNothing) {
    GradAI* ai = guard({0, 0, 0});
    const glm::quat turned = eng::eulerToQuat({0, 77, 0});
    ai->transform().setRotation(turned);
    ai->fireRate = 0.0f;
    ai->useLineOfSight = true;
    ai->losBlockers = ~0;
    playerAt({0, 0.1f, 0});  // head 1.7 up: at the guard's eye
    run(2.0);
    EXPECT_TRUE(ai->animator->getBool("isAiming"));
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(anyError());
    EXPECT_EQ(ai->transform().rotation(), turned);

    AIPoliceDravik* cop = striker({0, 0, 0}, false);
    cop->transform().setRotation(turned);
    playerAt({0, 1.5f, 0});  // straight above, within reach
    run(1.0);
    EXPECT_EQ(cop->animator->triggerCount("Attack"), 1);
    EXPECT_EQ(cop->transform().rotation(), turned);
}

TEST_F(Guards, TheStrikerHitsEveryOneAndAHalfSecondsAndClearsTheDeadFlag) {
    AIPoliceDravik* cop = striker({0, 0, 1.5f});
    // the cooldown counts from game time 0
    run(1.4);
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_GT(framesToDamage(6), 0);
    EXPECT_EQ(health->currentHealth, 90);
    EXPECT_EQ(cop->animator->triggerCount("Attack"), 1);
    EXPECT_NEAR(eng::quatToEuler(cop->transform().rotation()).y, 180.0f, 0.5f);
    const int next = framesToDamage(60);
    EXPECT_GE(next, 45);
    EXPECT_LE(next, 47);
    EXPECT_EQ(health->currentHealth, 80);
    // a dead player takes no damage from the strike, which clears the flag; the next one hurts
    health->isDead = true;
    run(1.6);
    EXPECT_EQ(cop->animator->triggerCount("Attack"), 3);
    EXPECT_EQ(health->currentHealth, 80);
    EXPECT_FALSE(health->isDead);
    run(1.6);
    EXPECT_EQ(health->currentHealth, 70);
}

TEST_F(Guards, TheStrikerRunsOnceThenHaltsOnceOutOfRange) {
    AIPoliceDravik* cop = striker({0, 0, 5});
    frame();
    EXPECT_EQ(cop->animator->triggerCount("Idle"), 1);
    run(0.3);
    EXPECT_EQ(cop->animator->triggerCount("Running"), 1);
    EXPECT_EQ(count("Running towards player: True"), 1);
    EXPECT_TRUE(cop->isRunning);
    playerAt({0, 0, 17.5f});
    run(0.5);
    EXPECT_EQ(cop->animator->triggerCount("Idle"), 2);
    EXPECT_FALSE(cop->isRunning);
    EXPECT_TRUE(cop->isIdle);
    EXPECT_EQ(cop->animator->triggerCount("Running"), 1);
    EXPECT_EQ(health->currentHealth, 100);
}

TEST_F(Guards, TheRunnerOnlyLogsItsHit) {
    eng::Object* o = at("Runner", {0, 0, 1.5f});
    o->add<eng::NavAgent>();
    auto* ai = o->add<AIPolice>();
    ai->anim = o->add<eng::Animator>();
    ai->player = player;
    frames(10);
    EXPECT_EQ(count(AIPolice::kHitLog), 10);
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_FLOAT_EQ(o->get<eng::NavAgent>()->speed, 3.5f);
}

}  // namespace
