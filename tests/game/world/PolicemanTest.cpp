/*
 * Checks how a policeman aims, shoots, takes damage and dies, and what his death or the player's
 * sets going, in a scene built entirely in code. The base fixture places a player and a policeman
 * within range, runs one frame so he sets himself up, and leaves the rest to the tests, which move
 * the two, let time pass, then read health, log lines and active flags. A second fixture silences
 * that policeman and adds one that follows the player over the navigation mesh. Log lines carry no
 * name, so the counts cover all policemen in the scene.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "tests/game/player_missions/GameFixture.h"

using game::PlayerHealth;
using game::PolicemanAI;

namespace {

// The player rig at the origin and a policeman 20 m north of it, on open ground; the hub and the
// rig's story fields on an inactive object, so only what the policeman calls runs.
struct Police : test::GameWorld {
    eng::Object* player = nullptr;
    PlayerHealth* health = nullptr;
    PolicemanAI* cop = nullptr;
    eng::Animator* anim = nullptr;
    eng::Object* muzzle = nullptr;
    eng::Image* copBar = nullptr;
    game::GamePlayManager* hub = nullptr;
    game::PlayerDetection* rig = nullptr;
    game::FPSPlayerControl* control = nullptr;

    void SetUp() override {
        eng::Object* ground = at("Ground", {0, -0.5f, 0});
        // One metre thick and centred half a metre down, so the walkable surface is at height 0.
        // The mesh is not built here; the chaser fixture does that for itself.
        ground->add<eng::BoxCollider>()->setSize({200, 1, 200});
        ground->add<eng::NavWalkable>();
        // Comes before the wiring of the policeman below, because it creates the control object he
        // is given.
        placeHub();
        player = make("Player");
        // A policeman finds his player by this tag when he starts, so it has to be set before the
        // first frame.
        player->tag = "Player";
        // Centred one metre up, the controller stands at the height of the shot ray.
        player->add<eng::CharacterController>()->setCenter({0, 1, 0});
        health = player->add<PlayerHealth>();
        health->fireScreen = make("Overlay", nullptr, false);
        cop = policeman("Cop", {0, 0, 20});
        anim = cop->object().get<eng::Animator>();
        muzzle = cop->amuzileeffect.get();
        cop->fPSPlayerControl = control;
        copBar = make("CopBar")->add<eng::Image>();
        cop->healthBarImage = copBar;
        frame();
    }
    // A character whose own capsule holds the start of its shot ray (one metre up).
    PolicemanAI* policeman(const std::string& name, glm::vec3 where) {
        eng::Object* o = at(name, where);
        // Two metres high around a centre at one metre, the capsule reaches from the feet to the
        // head and encloses the point the ray starts from.
        auto* capsule = o->add<eng::CapsuleCollider>();
        capsule->setCenter({0, 1, 0});
        capsule->setHeight(2.0f);
        o->add<eng::Animator>();
        auto* p = o->add<PolicemanAI>();
        p->amuzileeffect = make(name + "Muzzle", o, false);
        return p;
    }
    void placeHub() {
        eng::Object* h = make("Hub", nullptr, false);
        hub = h->add<game::GamePlayManager>();
        rig = h->add<game::PlayerDetection>();
        // Set by hand, so that the policeman's calls reach the hub and the rig while the object
        // holding them stays inactive.
        game::GamePlayManager::instance = hub;
        game::PlayerDetection::instance = rig;
        hub->MainPlayerCanvas = make("PlayerCanvas");
        hub->IntructionPanel = make("InstructionPanel", nullptr, false);
        // The firing buttons start visible and the movement buttons hidden, the reverse of the
        // state after the rescue, so a missing switch shows up in the checks.
        hub->FireBtn = make("FireBtn");
        hub->reloadBtn = make("ReloadBtn");
        hub->JumpBtn = make("JumpBtn", nullptr, false);
        hub->CrouchBtn = make("CrouchBtn", nullptr, false);
        hub->newActionButton = make("NewActionBtn", nullptr, false);
        hub->leveltext = make("Objective")->add<eng::Text>();
        hub->FailPanel = make("FailPanel", nullptr, false);
        hub->defectedPanel = make("Defeated", nullptr, false);
        rig->playerGun = make("Gun");
        rig->FadeImage = make("Fade", nullptr, false);
        rig->InstructionText = make("InstructionText")->add<eng::Text>();
        eng::Object* c = make("Control", nullptr, false);
        control = c->add<game::FPSPlayerControl>();
        control->camera = make("CutSceneCamera", nullptr, false);
        control->theftparther = make("Partner", nullptr, false);
    }
    // Twenty hits of 5 use up exactly the full health of 100.
    void killWithGun(PolicemanAI* p) {
        for (int i = 0; i < 20; ++i)
            p->TakeDamage(5);
    }
};

TEST_F(Police, SetsItselfUp) {
    EXPECT_EQ(PolicemanAI::instance.get(), cop);
    // The fixture assigns neither the player nor the animator: the policeman found the first by
    // tag and the second on his own object.
    EXPECT_EQ(cop->player.get(), player);
    EXPECT_EQ(cop->anim.get(), anim);
    EXPECT_EQ(cop->currentHealth, 100);
    EXPECT_FLOAT_EQ(copBar->fillAmount(), 1.0f);
}

TEST_F(Police, InRangeItShootsAboutOnceASecondThroughItsOwnCollider) {
    // The first shot comes about one second in, so the checks sit on both sides of it, at 0.95 and
    // 1.05 s; the second has followed by 2.05 s.
    run(0.95);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 0);
    run(0.1);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 1);
    EXPECT_TRUE(muzzle->activeSelf());
    // The lost 15 points prove that the ray left the shooter's own capsule and reached the player
    // 20 m away.
    EXPECT_EQ(health->currentHealth, 85);
    EXPECT_TRUE(logged("Player took damage: 15, current health: 85"));
    run(1.0);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 2);
    EXPECT_EQ(health->currentHealth, 70);
}

TEST_F(Police, ItTurnsOnlyItsYawTowardThePlayer) {
    // Due east of him and 5 m higher: the yaw must come to 90 degrees while the pitch stays at 0.
    // Three seconds give the gradual turn time to finish.
    player->transform().setPosition({10, 5, 20});
    run(3.0);
    EXPECT_NEAR(cop->transform().eulerAngles().y, 90.0f, 1.0f);
    EXPECT_NEAR(cop->transform().eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(Police, RangeIsInclusiveAndOutOfRangeTheTimerHolds) {
    // Exactly at the range of 25 m he still fires; at 26 m he does not.
    cop->transform().setPosition({0, 0, 25});
    run(1.05);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 1);
    cop->transform().setPosition({0, 0, 26});
    run(0.5);
    // Read after half a second out of range. The timer must then neither run on nor go back to
    // zero, so it has the same value two seconds later.
    const float held = cop->shootingTimer;
    run(2.0);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 1);
    EXPECT_FLOAT_EQ(cop->shootingTimer, held);
}

TEST_F(Police, AWallTakesTheShotButTheTimerStillResets) {
    // Halfway between the two and covering heights from -1 to 3 m, the wall stands across the ray
    // at one metre.
    eng::Object* wall = at("Wall", {0, 1, 10});
    wall->add<eng::BoxCollider>()->setSize({4, 4, 0.2f});
    run(1.05);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 1);
    EXPECT_EQ(health->currentHealth, 100);
    // A shot that hits the wall still counts as fired: the timer started over about one second in
    // and has had only a few frames since.
    EXPECT_LT(cop->shootingTimer, 0.2f);
}

TEST_F(Police, TwentyGunHitsKillItAndTheTwentyFirstIsIgnored) {
    // He has not fired yet, so the muzzle effect is switched on by hand to show that dying hides
    // it.
    muzzle->setActive(true);
    killWithGun(cop);
    EXPECT_TRUE(logged("Policeman took damage: 5, health left: 0"));
    EXPECT_TRUE(cop->isDead);
    EXPECT_TRUE(anim->getBool("Die"));
    EXPECT_FALSE(muzzle->activeSelf());
    EXPECT_FLOAT_EQ(copBar->fillAmount(), 0.0f);
    EXPECT_EQ(count("Policeman is dead!"), 1);
    cop->TakeDamage(5);
    EXPECT_EQ(count("Policeman took damage: 5, health left: 0"), 1);
    run(3.0);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 0);
}

TEST_F(Police, ThePlayerTouchingItWoundsIt) {
    auto* trigger = cop->object().add<eng::BoxCollider>();
    trigger->setTrigger(true);
    trigger->setSize({2, 2, 2});
    trigger->setCenter({0, 1, 0});
    // The trigger box reaches from 19 to 21 m, so the player at 19.5 m stands inside it. Several
    // frames of contact cost a single 5 points, not 5 a frame.
    player->transform().setPosition({0, 0, 19.5f});
    run(0.1);
    EXPECT_EQ(cop->currentHealth, 95);
}

TEST_F(Police, TheRescueCutSceneRunsInRealTimeAlsoWhilePaused) {
    // This flag makes his death start the rescue, so it has to be set before he is killed.
    cop->policeman = true;
    killWithGun(cop);
    EXPECT_FALSE(hub->MainPlayerCanvas->activeSelf());
    EXPECT_EQ(rig->InstructionText->text, "Hey Osrin!...Thank you,You rescued me from the police!.");
    EXPECT_EQ(hub->leveltext->text, "Go House & Stolen ");
    // Stopped after the cut scene has begun: with game time at zero, the later steps can come only
    // from real time.
    w.setTimeScale(0.0f);
    run(2.95);
    EXPECT_FALSE(control->camera->activeSelf());
    run(0.1);
    EXPECT_TRUE(control->camera->activeSelf());
    EXPECT_TRUE(hub->IntructionPanel->activeSelf());
    EXPECT_TRUE(control->theftparther->activeSelf());
    run(5.0);  // 8.05 s
    EXPECT_TRUE(rig->FadeImage->activeSelf());
    EXPECT_FALSE(control->camera->activeSelf());
    EXPECT_TRUE(hub->MainPlayerCanvas->activeSelf());
    EXPECT_FALSE(hub->IntructionPanel->activeSelf());
    // At 8.05 s the fade is up but the gun is still in hand; it goes, and the buttons change over,
    // by the time the fade has ended.
    EXPECT_TRUE(rig->playerGun->activeSelf());
    run(1.5);  // 9.55 s
    EXPECT_FALSE(rig->FadeImage->activeSelf());
    EXPECT_FALSE(rig->playerGun->activeSelf());
    EXPECT_FALSE(hub->FireBtn->activeSelf());
    EXPECT_FALSE(hub->reloadBtn->activeSelf());
    EXPECT_TRUE(hub->JumpBtn->activeSelf());
    EXPECT_TRUE(hub->CrouchBtn->activeSelf());
    EXPECT_TRUE(hub->newActionButton->activeSelf());
    EXPECT_FALSE(anyError());
}

TEST_F(Police, AGuardGivesTheControlsBackAtOnceAndAgainAfterTheCutScene) {
    cop->policeman = true;
    cop->gruadman = true;
    killWithGun(cop);
    // With this second flag the controls change at the moment of death, with no time run in
    // between.
    EXPECT_FALSE(rig->playerGun->activeSelf());
    EXPECT_TRUE(hub->JumpBtn->activeSelf());
    // Undone by hand, so that the change at the end of the cut scene can be told from the first
    // one.
    rig->playerGun->setActive(true);
    hub->JumpBtn->setActive(false);
    run(9.6);
    EXPECT_FALSE(rig->playerGun->activeSelf());
    EXPECT_TRUE(hub->JumpBtn->activeSelf());
}

TEST_F(Police, TheFailSequenceStandsDownOnlyTheLastStartedForGood) {
    // The newer policeman takes over the shared instance when he starts. The fail sequence goes
    // through that instance, so it reaches him and leaves the first at his 25 m.
    PolicemanAI* second = policeman("Second", {0, 0, -20});
    frame();
    EXPECT_EQ(PolicemanAI::instance.get(), second);
    health->TakeDamage(100);
    run(4.9);
    ASSERT_TRUE(hub->FailPanel->activeSelf());
    EXPECT_EQ(second->detectionRange, 0.0f);
    EXPECT_EQ(cop->detectionRange, 25.0f);
    // revived, the player is still shot by the first and never by the second
    hub->restart_btn_click();
    const int before = count("Policeman shoots shotgun at player!");
    second->shootingTimer = 0.0f;
    // Long enough for three shots from the first policeman alone, at about one a second.
    run(4.0);
    EXPECT_EQ(second->detectionRange, 0.0f);
    EXPECT_GE(count("Policeman shoots shotgun at player!"), before + 3);
    EXPECT_LT(health->currentHealth, 100);
}

TEST_F(Police, WithoutAPlayerItStandsStill) {
    // Removed just for the frame in which the new policeman looks for his player, then put back.
    // He does not search again, so he stays without one.
    player->tag = "Untagged";
    PolicemanAI* lone = policeman("Lone", {5, 0, 5});
    frame();
    player->tag = "Player";
    EXPECT_FALSE(lone->player);
    // At about 7 m he is well within range, so the missing player is what keeps him from turning
    // and firing.
    const glm::quat r = lone->transform().rotation();
    run(3.0);
    EXPECT_EQ(lone->transform().rotation(), r);
    EXPECT_FALSE(lone->amuzileeffect->activeSelf());
    EXPECT_FALSE(anyError());
}

// A chaser 30 m south of the player on the navigation mesh; the story policeman holds fire.
struct Chaser : Police {
    PolicemanAI* runner = nullptr;
    eng::NavAgent* agent = nullptr;
    eng::Animator* legs = nullptr;
    void SetUp() override {
        Police::SetUp();
        // Both policemen log the same line, so this one has to be silent for the counted shots to
        // be the runner's.
        cop->detectionRange = 0.0f;
        std::string err;
        // The mesh is built once the ground exists and before the agent is added that walks on it.
        ASSERT_TRUE(w.system<eng::NavSystem>().rebuild(&err)) << err;
        runner = policeman("Runner", {0, 0, -30});
        agent = runner->object().add<eng::NavAgent>();
        // Agent, speed and chase flag are set before the first frame. The 3 m/s is the pace he
        // keeps until he has to run.
        agent->speed = 3.0f;
        runner->agent = agent;
        runner->gradAi = true;
        legs = runner->object().get<eng::Animator>();
        frame();
    }
    float distance() { return glm::distance(runner->transform().position(), player->transform().position()); }
};

TEST_F(Chaser, FollowsRunsBeyondRunRangeAndStopsToShootInRange) {
    // The fixture set neither of these: the policeman gives the agent its stopping distance and
    // takes over the turning himself.
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 8.0f);
    EXPECT_FALSE(agent->updateRotation);
    run(0.5);
    // Half a second at 3 m/s covers at most 1.5 m, so the check asks just for a clear start from
    // 30 m.
    EXPECT_LT(distance(), 29.9f);
    EXPECT_FALSE(legs->getBool("Walk"));
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
    // At 30 m he still walked; 45 m is beyond the run range, which raises the speed to 8 and sets
    // the flag named Walk.
    runner->transform().setPosition({0, 0, -45});
    frame();
    EXPECT_TRUE(legs->getBool("Walk"));
    EXPECT_FLOAT_EQ(agent->speed, 8.0f);
    run(4.0);
    EXPECT_LE(distance(), 25.0f);
    // He halts on coming into shooting range, long before the agent's own stopping distance of 8
    // m, so he has to end up within the last metre below 25.
    EXPECT_GT(distance(), 24.0f);
    EXPECT_FALSE(legs->getBool("Walk"));
    EXPECT_TRUE(agent->isStopped());
    run(1.1);
    EXPECT_TRUE(legs->getBool("Shoot"));
    EXPECT_GE(count("Policeman shoots shotgun at player!"), 1);
    EXPECT_LT(health->currentHealth, 100);
}

TEST_F(Chaser, StoodDownItKeepsFollowingButNeverShoots) {
    // Zero range stops both the shooting and the halt at 25 m but not the chase, so in five
    // seconds he comes closer than he otherwise would.
    runner->detectionRange = 0.0f;
    run(5.0);
    EXPECT_LT(distance(), 25.0f);
    EXPECT_EQ(count("Policeman shoots shotgun at player!"), 0);
}

}  // namespace
