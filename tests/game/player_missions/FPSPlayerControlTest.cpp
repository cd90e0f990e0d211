/*
 * Plays the first-person controls through touch input and direct calls: firing, reloading, hits,
 * jumping, crouching and turning. The Controls fixture builds a rig on flat ground with a camera,
 * a gun with its effects and an impact template, then runs one frame so that the control has
 * started. Most checks read counters that the world keeps, such as particles emitted, one-shot
 * sounds and log lines, and compare them with the simulated time that has passed. Tests that step
 * frames let the control update its own flags; others set a flag and call a method at once.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/input/JoystickMover.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "tests/game/player_missions/GameFixture.h"

using game::FPSPlayerControl;
using game::PolicemanAI;

namespace {

// The rig on the ground at the origin, looking north (+Z), with its gun's effects.
struct Controls : test::GameWorld {
    eng::Object* rig = nullptr;
    FPSPlayerControl* gun = nullptr;
    eng::Animator* anim = nullptr;
    eng::ParticleEffect* shells = nullptr;
    eng::Object* muzzle = nullptr;
    eng::Object* impact = nullptr;

    void SetUp() override {
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the rig stands.
        eng::Object* ground = at("Ground", {0, -0.5f, 0});
        ground->add<eng::BoxCollider>()->setSize({80, 1, 80});
        impact = make("Impact");
        // Copies carry the template's tag, which is how impacts() finds them.
        impact->tag = "Impact";
        rig = make("Rig");
        rig->tag = "Player";
        auto* cc = rig->add<eng::CharacterController>();
        // With a height of 2 and the centre at 1, the controller's feet are at the rig's origin.
        cc->setCenter({0, 1, 0});
        eng::Object* cam = at("Camera", {0, 1.6f, 0}, rig);
        cam->tag = "MainCamera";
        cam->add<eng::Camera>();
        eng::Object* hands = make("Hands", cam);
        anim = hands->add<eng::Animator>();
        rig->add<eng::AudioSource>();
        shells = make("Shells", cam)->add<eng::ParticleEffect>();
        muzzle = make("Muzzle", cam, false);
        // Added after the controller, animator and audio source, because the control picks these
        // up when it is created and started.
        gun = rig->add<FPSPlayerControl>();
        gun->gunSound = "gun";
        gun->reload = "reload";
        gun->needReload = "click";
        gun->Walking = "steps";
        gun->shellParticle = shells;
        gun->muzzleEffect = muzzle;
        gun->impactEffect = impact;
        gun->impactLifetime = 1.0f;
        frame();
    }
    eng::TouchInput& touch() { return w.system<eng::TouchInput>(); }
    // Counts one-shot plays of a clip and leaves out sounds that were started in another way.
    int oneShots(const std::string& clip) {
        int n = 0;
        for (const auto& p : w.system<eng::AudioSystem>().plays())
            n += p.oneShot && p.clip == clip;
        return n;
    }
    // A policeman whose box stands across the line of fire at distance z.
    PolicemanAI* cop(const std::string& name, float z) {
        eng::Object* o = at(name, {0, 0, z});
        // The box is centred on the object's origin, so it spans y from -3 to 3 and covers the
        // camera's height of 1.6. Its front face lies 0.25 nearer than z, which the impact test
        // relies on.
        o->add<eng::BoxCollider>()->setSize({3, 6, 0.5f});
        o->add<eng::Animator>();
        auto* p = o->add<PolicemanAI>();
        p->amuzileeffect = make(name + "Muzzle", o, false);
        p->detectionRange = 0.0f;  // holds fire
        return p;
    }
    // The template's copies in the scene.
    int impacts() { return static_cast<int>(w.findAllWithTag("Impact").size()) - 1; }
};

TEST_F(Controls, TakesItsPartsAtCreationAndStart) {
    EXPECT_EQ(gun->anim.get(), anim);
    EXPECT_EQ(gun->audioSource.get(), rig->get<eng::AudioSource>());
    EXPECT_EQ(gun->playerCollider.get(), rig->get<eng::CharacterController>());
    EXPECT_FLOAT_EQ(gun->originalHeight, 2.0f);
    EXPECT_EQ(gun->armoCount, 30);
}

TEST_F(Controls, HoldingFireEmptiesTheMagazineEveryPoint12Seconds) {
    // The first shot comes with the press and the others follow 0.12 seconds apart, so shot 30
    // falls at 29 * 0.12 = 3.48 seconds.
    touch().press("Fire");
    frame();
    EXPECT_TRUE(gun->inFire);
    EXPECT_TRUE(anim->getBool("Shoot"));
    EXPECT_TRUE(muzzle->activeSelf());
    EXPECT_EQ(shells->emitted(), 1);
    run(0.12);
    EXPECT_EQ(shells->emitted(), 2);
    run(3.48 - 0.12 - 0.03);  // just before the 30th shot at 3.48 s
    EXPECT_EQ(shells->emitted(), 29);
    run(0.06);
    EXPECT_EQ(shells->emitted(), 30);
    EXPECT_EQ(gun->armoCount, 0);
    EXPECT_TRUE(gun->inFire);
    run(0.12);  // the call at 3.60 s finds the magazine empty
    EXPECT_EQ(shells->emitted(), 30);
    EXPECT_FALSE(gun->inFire);
    EXPECT_FALSE(anim->getBool("Shoot"));
    EXPECT_FALSE(muzzle->activeSelf());
    EXPECT_FALSE(gun->isInvoking("GunFire"));
    EXPECT_EQ(oneShots("gun"), 30);
    EXPECT_TRUE(logged("Raycast hit nothing."));
}

TEST_F(Controls, ReleasingFireStopsTheRepeatingShot) {
    touch().press("Fire");
    run(0.5);
    touch().release("Fire");
    frame();
    // The exact number of shots is left open here. What counts is that it stops growing and that
    // one round was used for each shot.
    const long long fired = shells->emitted();
    EXPECT_FALSE(gun->inFire);
    EXPECT_FALSE(muzzle->activeSelf());
    run(1.0);
    EXPECT_EQ(shells->emitted(), fired);
    EXPECT_EQ(gun->armoCount, 30 - fired);
}

TEST_F(Controls, AnEmptyGunClicksOncePerPressAndFiresNothing) {
    gun->armoCount = 0;
    for (int i = 0; i < 3; ++i) {
        // A press of no length ends by itself, and two frames let the release be seen, so the next
        // round counts as a new press.
        touch().pressFor("Fire", 0.0f);
        frames(2);
    }
    EXPECT_EQ(oneShots("click"), 3);
    EXPECT_EQ(shells->emitted(), 0);
}

TEST_F(Controls, EveryReloadPressRunsItsOwnRoutineWithoutGuards) {
    touch().pressFor("Reload", 0.0f);
    frame();
    EXPECT_TRUE(gun->inReload);
    EXPECT_TRUE(anim->getBool("Reload"));
    run(0.3);
    touch().pressFor("Reload", 0.0f);
    frame();
    EXPECT_EQ(oneShots("reload"), 2);
    // A reload takes about half a second. The first one ends here, 0.3 + 0.22 seconds after its
    // press, and clears inReload although the second, begun at 0.3 seconds, is still under way.
    run(0.22);  // the first routine ends
    EXPECT_FALSE(gun->inReload);
    EXPECT_EQ(gun->armoCount, 30);
    EXPECT_FALSE(anim->getBool("Reload"));
    // a press of Fire while reloading clicks only when empty
    gun->armoCount = 0;
    gun->inReload = true;
    touch().pressFor("Fire", 0.0f);
    frame();
    EXPECT_EQ(oneShots("click"), 0);
}

TEST_F(Controls, HeldFireResumesByItselfOnceAReloadRefills) {
    // Two rounds are gone after 0.12 seconds, so the burst has stopped by itself well before 0.4
    // seconds while the button is still held.
    gun->armoCount = 2;
    touch().press("Fire");
    run(0.4);
    EXPECT_EQ(shells->emitted(), 2);
    EXPECT_FALSE(gun->inFire);
    touch().pressFor("Reload", 0.0f);
    run(0.45);
    EXPECT_EQ(shells->emitted(), 2);
    // 0.45 seconds is still inside the reload and 0.55 is past it. The held button then starts a
    // new burst without a fresh press.
    run(0.1);
    EXPECT_TRUE(gun->inFire);
    EXPECT_EQ(shells->emitted(), 3);
}

TEST_F(Controls, AReloadDoesNotStopARunningBurst) {
    touch().press("Fire");
    run(0.2);
    touch().pressFor("Reload", 0.0f);
    run(0.3);
    EXPECT_TRUE(gun->inFire);
    EXPECT_TRUE(gun->inReload);
    const long long during = shells->emitted();
    run(0.25);  // the reload has refilled meanwhile
    EXPECT_FALSE(gun->inReload);
    EXPECT_GT(shells->emitted(), during);
    // The refill comes shortly before this check, so very few shots can follow it. Without a
    // refill, the shots at 0, 0.12 and so on up to 0.72 seconds would have left 30 - 7 = 23.
    EXPECT_GE(gun->armoCount, 28);
}

TEST_F(Controls, AShotDamagesTheFirstLivingPolicemanAlongTheRayThroughWalls) {
    eng::Object* wall = at("Wall", {0, 1.6f, 5});
    wall->add<eng::BoxCollider>()->setSize({4, 4, 0.2f});
    PolicemanAI* dead = cop("DeadCop", 10);
    PolicemanAI* near = cop("NearCop", 15);
    PolicemanAI* far = cop("FarCop", 20);
    frame();
    // Set after the frame, so that the policeman's start code has already run.
    dead->isDead = true;
    gun->GunFire();
    // The ray passes the wall at 5 and the dead policeman at 10, logging both, then takes 5 health
    // from the one at 15 and goes no further.
    EXPECT_EQ(near->currentHealth, 95);
    EXPECT_EQ(far->currentHealth, 100);
    EXPECT_EQ(dead->currentHealth, 100);
    EXPECT_TRUE(logged("Hit: Wall"));
    EXPECT_TRUE(logged("Hit: DeadCop"));
    EXPECT_TRUE(logged("Hit: NearCop"));
    EXPECT_FALSE(logged("Hit: FarCop"));
    EXPECT_EQ(count("HIT PolicemanAI"), 1);
    EXPECT_EQ(gun->armoCount, 29);
}

TEST_F(Controls, ImpactCopiesAreRemovedAfterTheirLifetime) {
    eng::Object* wall = at("Wall", {0, 1.6f, 5});
    wall->add<eng::BoxCollider>()->setSize({4, 4, 0.2f});
    cop("Cop", 10);
    frame();
    gun->GunFire();
    // one at the wall, one on the policeman, none beyond him
    ASSERT_EQ(impacts(), 2);
    // Entry 0 is the template, so the copies start at 1. The wall is 0.2 thick and centred at 5,
    // which puts its front face at 4.9; the policeman's face lies at 10 - 0.25 = 9.75.
    EXPECT_NEAR(w.findAllWithTag("Impact")[1]->transform().position().z, 4.9f, 0.05f);
    EXPECT_NEAR(w.findAllWithTag("Impact")[2]->transform().position().z, 9.75f, 0.05f);
    EXPECT_EQ(w.findAllWithTag("Impact")[2]->transform().rotation(), glm::quat(1, 0, 0, 0));
    // The lifetime is 1 second: the copies are still there after 0.9 seconds and gone after 1.1.
    run(0.9);
    EXPECT_EQ(impacts(), 2);
    run(0.2);
    EXPECT_EQ(impacts(), 0);
}

TEST_F(Controls, TheAimStaysWithinTenPixelsOfTheCentre) {
    // a target exactly 10 px wide around the centre at 10 m is always hit
    eng::Camera& cam = *eng::Camera::main(w);
    const glm::vec3 c = cam.transform().position() + glm::vec3(0, 0, 10);
    eng::Object* target = at("Target", c);
    glm::vec3 left = cam.screenPointToRay(960 - 10, 540).point(10.0f);
    glm::vec3 right = cam.screenPointToRay(960 + 9, 540).point(10.0f);
    // The width is what the test holds tight; a height of 2 leaves ample room for the spread up
    // and down.
    target->add<eng::BoxCollider>()->setSize({std::abs(right.x - left.x) + 0.01f, 2, 0.2f});
    frame();
    for (int i = 0; i < 50; ++i)
        gun->GunFire();
    // The magazine holds 30 rounds, so the last 20 of the 50 calls fire nothing and log neither a
    // hit nor a miss.
    EXPECT_EQ(count("Hit: Target"), 30);
    EXPECT_EQ(count("Raycast hit nothing."), 0);
}

TEST_F(Controls, JumpOnlyFromTheGroundAndFromZeroVerticalSpeed) {
    auto* body = rig->add<eng::Rigidbody>();
    body->setUseGravity(false);
    body->setMass(1.0f);
    gun->rb = body;
    gun->isGrounded = false;
    // Falling at 3 shows that the jump clears the vertical speed first: the result is 15, not 12,
    // while the sideways speed of 2 is kept. No frame runs in between, so the ground check cannot
    // overwrite isGrounded.
    body->setVelocity({2, -3, 0});
    gun->Jump();
    EXPECT_EQ(body->velocity(), glm::vec3(2, -3, 0));
    gun->isGrounded = true;
    gun->Jump();
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 15.0f, 1e-4f);
}

// As in the scene: the controller and the stick move the rig, its body stays kinematic, and the
// jump's impulse lifts the controller, which gravity brings back to the ground.
TEST_F(Controls, AJumpLiftsTheControllerMovedRigAndItLandsAgain) {
    auto* body = rig->add<eng::Rigidbody>();
    body->setKinematic(true);
    body->setUseGravity(false);
    // The jump's impulse of 15 divided by a mass of 3 gives 5 m/s.
    body->setMass(3.0f);
    gun->rb = body;
    rig->add<eng::JoystickMover>()->joystickName = "Joystick";
    frame();
    ASSERT_TRUE(gun->isGrounded);
    gun->Jump();
    run(0.25);
    const float y = rig->transform().position().y;
    EXPECT_GT(y, 0.8f);  // 5 m/s up: about 0.94 m after a quarter second
    EXPECT_FALSE(gun->isGrounded);
    gun->Jump();  // in the air: nothing
    run(0.1);
    // One jump peaks just under 1.3 m. A second push of 5 m/s from 0.94 m would have lifted the
    // rig to about 1.39 m by now.
    EXPECT_LT(rig->transform().position().y, 1.3f);
    run(1.5);
    EXPECT_NEAR(rig->transform().position().y, 0.0f, 0.1f);
    EXPECT_TRUE(gun->isGrounded);
}

TEST_F(Controls, TheGroundCheckLooksHalfTheHeightPlusATenthDown) {
    EXPECT_TRUE(gun->isGrounded);
    // Half of the height 2 plus 0.1 reaches 1.1 m down from the middle, which is 0.1 m below the
    // feet. A gap of 0.15 is therefore in the air and a gap of 0.05 still counts as ground.
    rig->transform().setPosition({0, 0.15f, 0});
    frame();
    EXPECT_FALSE(gun->isGrounded);
    rig->transform().setPosition({0, 0.05f, 0});
    frame();
    EXPECT_TRUE(gun->isGrounded);
}

TEST_F(Controls, CrouchAndStandUseTheHeightsFromTheStart) {
    auto& cc = *rig->get<eng::CharacterController>();
    gun->StartCrouch();
    gun->StartCrouch();
    EXPECT_FLOAT_EQ(cc.height(), 0.5f);
    EXPECT_TRUE(gun->isCrouching);
    gun->StopCrouch();
    EXPECT_FLOAT_EQ(cc.height(), 2.0f);
    cc.setHeight(3.0f);
    gun->StopCrouch();  // standing: nothing
    EXPECT_FLOAT_EQ(cc.height(), 3.0f);
    // The controller is 3 high at this point, yet standing up returns it to 2: the height comes
    // from the start, not from the moment of crouching.
    gun->StartCrouch();
    gun->StopCrouch();
    EXPECT_FLOAT_EQ(cc.height(), 2.0f);
}

TEST_F(Controls, BackTurnsTheRigAboutItsOwnUpAxis) {
    // The roll of 20 degrees tells the axes apart. A half turn about the world's vertical would
    // change the rig's up direction, while one about its own keeps it and reverses forward.
    const glm::quat tilted = eng::eulerToQuat({0, 30, 20});
    rig->transform().setRotation(tilted);
    touch().pressFor("Back", 0.0f);
    frame();
    glm::vec3 up = rig->transform().rotation() * glm::vec3(0, 1, 0);
    glm::vec3 fwd = rig->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(up, tilted * glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(fwd, -(tilted * glm::vec3(0, 0, 1))), 0.0f, 1e-4f);
}

TEST_F(Controls, SceneBoundOperations) {
    gun->MoveStart();
    EXPECT_TRUE(anim->getBool("Move"));
    gun->MoveStop();
    EXPECT_FALSE(anim->getBool("Move"));
    gun->TouchPadSwipe(false);
    EXPECT_FALSE(touch().swipe("FreeLookTouchPad"));
    gun->TouchPadSwipe(true);
    EXPECT_TRUE(touch().swipe("FreeLookTouchPad"));
    gun->Walking_Sound_on();
    gun->Walking_Sound_off();
    const auto& plays = w.system<eng::AudioSystem>().plays();
    // Guards the index size() - 2 below.
    ASSERT_GE(plays.size(), 2u);
    // Switching the walking sound off is recorded as a play of its own with volume 0, so the last
    // two entries are on, then off.
    EXPECT_EQ(plays[plays.size() - 2].volume, 1.0f);
    EXPECT_EQ(plays.back().volume, 0.0f);
    gun->Jump_sound();  // no audio manager: nothing, and no error
    gun->Crouch_sound();
    gun->Running_sound();
    EXPECT_FALSE(anyError());
}

}  // namespace
