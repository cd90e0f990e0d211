/*
 * Checks how calls on the hand controllers become animator flags, layer weights, played states and
 * a timed crowbar collider. The fixture runs one frame in SetUp, so each Hands test begins with
 * the phone already ringing and the "Call" flag set. Results are read from the animator, the ring
 * object and the collider, not from the controller. Delays are measured by stepping frames to just
 * before and just after the expected moment.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/player_missions/AC_FPSHandsAnimatorController.h"
#include "tests/game/player_missions/GameFixture.h"

using game::ThreeLayerHandController;

namespace {

struct Hands : test::GameWorld {
    eng::Animator* anim = nullptr;
    ThreeLayerHandController* hands = nullptr;
    eng::Object* ring = nullptr;
    eng::BoxCollider* crowbar = nullptr;

    void SetUp() override {
        eng::Object* o = make("Hands");
        anim = o->add<eng::Animator>();
        // The order fixes the layer indices the tests use: 2 is "Right" and 3 is "Crouch".
        for (const char* name : {"Base", "Left", "Right", "Crouch"}) {
            eng::AnimatorLayer layer;
            layer.name = name;
            anim->layers.push_back(layer);
        }
        hands = o->add<ThreeLayerHandController>();
        ring = make("RingTone", o, false);
        hands->phoneRingTone = ring->handle();
        eng::Object* bar = make("CrowBar", o);
        crowbar = bar->add<eng::BoxCollider>();
        // Starts disabled, so an enabled collider in a test means that a hit window opened it.
        crowbar->setEnabled(false);
        hands->Crowbar = bar->handle();
        frames(1);
    }
};

}  // namespace

TEST_F(Hands, RingFromTheFirstFrame) {
    EXPECT_EQ(ThreeLayerHandController::instance.get(), hands);
    EXPECT_TRUE(anim->getBool("Call"));
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_TRUE(logged("Crouch toggled: True"));
    hands->discall_function_input();
    EXPECT_FALSE(anim->getBool("Call"));
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_TRUE(logged("Crouch toggled: False"));
}

TEST_F(Hands, CallButtonDependsOnCrouching) {
    // A value that is neither 0 nor 1, so the full weight checked below must have been written by
    // the controller.
    anim->setLayerWeight(3, 0.5f);
    hands->InputCrouchButtonDown();
    hands->HandleCallInputbutton();
    EXPECT_TRUE(anim->getBool("CrouchCall"));
    // The flag was set by the ring at start, so the crouched call has to clear it as well as set
    // its own.
    EXPECT_FALSE(anim->getBool("Call"));
    EXPECT_FLOAT_EQ(anim->getLayerWeight(3), 1.0f);
    hands->AttackWithAxe();  // always ends crouching
    EXPECT_FALSE(anim->getBool("Crouch"));
    EXPECT_FLOAT_EQ(anim->getLayerWeight(3), 0.0f);
    EXPECT_TRUE(anim->getBool("CrowbarAttack"));
    // Raises the weight again after the attack reset it, to show that a standing call writes 0
    // itself.
    anim->setLayerWeight(3, 0.7f);
    hands->HandleCallInputbutton();
    EXPECT_TRUE(anim->getBool("Call"));
    EXPECT_FALSE(anim->getBool("CrouchCall"));
    EXPECT_FLOAT_EQ(anim->getLayerWeight(3), 0.0f);
}

TEST_F(Hands, LoweringTheCrowbarKeepsTheRightHandLayer) {
    hands->Enable_CrowBar_fun();
    EXPECT_TRUE(anim->getBool("Crowbar"));
    hands->Disable_CrowBar_fun();
    EXPECT_FALSE(anim->getBool("Crowbar"));
    // Lowering clears the flag but leaves the weight of layer 2 alone. Code that needs the right
    // hand layer off can't rely on this call for it.
    EXPECT_FLOAT_EQ(anim->getLayerWeight(2), 1.0f);
}

TEST_F(Hands, EachHitWindowClosesOneSecondAfterItOpened) {
    hands->acttive_Crowbar_Col();  // t = 0
    run(0.6);
    hands->acttive_Crowbar_Col();  // t = 0.6; does not extend the first window
    EXPECT_TRUE(crowbar->enabled());
    run(0.3);
    EXPECT_TRUE(crowbar->enabled());
    run(0.1);  // past 1.0 s
    EXPECT_FALSE(crowbar->enabled());
    run(0.6);  // the second disable finds it off already
    EXPECT_FALSE(crowbar->enabled());
}

// The window counts scaled time: 0.5 s before the pause and 0.4 s after it make 0.9 s, still open,
// and 0.2 s more closes it. The three paused seconds add nothing.
TEST_F(Hands, APauseHoldsTheHitWindowOpen) {
    hands->acttive_Crowbar_Col();
    run(0.5);
    w.setTimeScale(0.0f);
    run(3.0);
    EXPECT_TRUE(crowbar->enabled());
    w.setTimeScale(1.0f);
    run(0.4);
    EXPECT_TRUE(crowbar->enabled());
    run(0.2);
    EXPECT_FALSE(crowbar->enabled());
}

TEST_F(Hands, ResetCallRoutineWaitsScaledTime) {
    // Starts the routine by its registered name with an empty argument list. The "Call" flag it
    // resets is already true from the first frame, and it falls between 1.4 and 1.6 s later.
    w.registry().call(*hands, "ResetCallAfterAnimation", {});
    run(1.4);
    EXPECT_TRUE(anim->getBool("Call"));
    run(0.2);
    EXPECT_FALSE(anim->getBool("Call"));
}

TEST_F(Hands, TheHeadphoneDanceAndThePlacingPlayThePlaceState) {
    eng::Object* o = make("ItemHands");
    auto* a = o->add<eng::Animator>();
    eng::AnimatorLayer base;
    base.name = "Base";
    for (const char* name : {"Idle", "Place", "Swing"}) {
        eng::AnimatorState state;
        state.name = name;
        state.length = 10.0f;
        base.states.push_back(state);
    }
    a->layers.push_back(base);
    auto* swingSound = o->add<eng::AudioSource>();
    // Without this the sound might already be playing, and the isPlaying() check after the swing
    // would prove nothing.
    swingSound->playOnAwake = false;
    swingSound->clip = "swing";
    auto* facade = o->add<game::AC_FPSHandsAnimatorController>();
    facade->animator = a;
    frames(1);
    ASSERT_EQ(a->currentState(), "Idle");
    facade->PlayAC_HeadPhoneDance();
    EXPECT_EQ(a->currentState(), "Place");
    // Leaves "Place" in between, so the placing call below has to enter that state anew and can't
    // pass on the state left by the dance.
    facade->SwingItem();
    EXPECT_EQ(a->currentState(), "Swing");
    EXPECT_TRUE(swingSound->isPlaying());
    facade->PlayPlacingAnimation();
    EXPECT_EQ(a->currentState(), "Place");
}
