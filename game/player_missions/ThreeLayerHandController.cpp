/*
 * Drives the hands by writing to a single animator: layer weights decide whether the left hand,
 * right hand and crouch layers take part, and named bools plus one trigger pick the pose within
 * them. start() publishes the component through the static instance and caches the animator, and
 * the other operations reach it through hands(), so they need start() to have run. The crowbar's
 * hit window works apart from the animator: it enables a box collider and closes it again with a
 * delayed call by name.
 */
#include "game/player_missions/ThreeLayerHandController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/GamePlayManager.h"

namespace game {

eng::Handle<ThreeLayerHandController> ThreeLayerHandController::instance;

eng::Animator& ThreeLayerHandController::hands() {
    return require(animator, "animator");
}

void ThreeLayerHandController::setToggled(const char* parameter, bool value) {
    eng::Animator& a = hands();
    bool before = a.getBool(parameter);
    a.setBool(parameter, value);
    world().log().info(std::string("Crouch toggled: ") + (before ? "False" : "True"));
}

void ThreeLayerHandController::clickSound() {
    // The sound manager is optional here: without a live instance the action goes on silently.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayButtonClick();
}

void ThreeLayerHandController::start() {
    instance = this;
    animator = object().get<eng::Animator>();
    // Comes after the animator is cached because it writes the Call bool through hands(). The call
    // pose and the ring tone are therefore on from the start, until discall_function_input.
    call_function_input();
}

void ThreeLayerHandController::InitializeAnimatorLayers() {
    eng::Animator& a = hands();
    a.setLayerWeight(leftHandLayerIndex, 1.0f);
    a.setLayerWeight(rightHandLayerIndex, 1.0f);
    a.setLayerWeight(crouchLayerIndex, 1.0f);
}

void ThreeLayerHandController::ResetAnimatorStates() {
    eng::Animator& a = hands();
    for (const char* p : {"Call", "Crouch", "CrouchCall", "Crowbar", "CrowbarAttack"})
        a.setBool(p, false);
}

void ThreeLayerHandController::AttackWithAxe() {
    // Swinging also ends a crouch: the crouch layer drops to weight 0 and Crouch becomes false.
    // Within this class, ResetAnimatorStates is what clears CrowbarAttack again.
    hands().setBool("CrowbarAttack", true);
    InputCrouchButtonUp();
}

void ThreeLayerHandController::HandleCallInputbutton() {
    eng::Animator& a = hands();
    // Keeps Call and CrouchCall exclusive. With Crouch true the result is CrouchCall true and Call
    // false; standing gives the reverse and also takes the crouch layer out.
    if (a.getBool("Crouch")) {
        a.setBool("CrouchCall", true);
        a.setBool("Call", false);
    } else {
        a.setLayerWeight(crouchLayerIndex, 0.0f);
        a.setBool("Call", true);
        a.setBool("CrouchCall", false);
    }
}

eng::Routine ThreeLayerHandController::ResetCallAfterAnimation() {
    co_await eng::seconds(1.5f);
    // The animator is looked up after the wait, not held as a reference across it. CrouchCall and
    // the ring tone are left as they are.
    hands().setBool("Call", false);
}

void ThreeLayerHandController::InputCrouchButtonDown() {
    hands().setLayerWeight(crouchLayerIndex, 1.0f);
    world().log().info(eng::formatInt(crouchLayerIndex));
    setToggled("Crouch", true);
}

void ThreeLayerHandController::InputCrouchButtonUp() {
    hands().setLayerWeight(crouchLayerIndex, 0.0f);
    setToggled("Crouch", false);
}

void ThreeLayerHandController::call_function_input() {
    setToggled("Call", true);
    show(phoneRingTone);
}

void ThreeLayerHandController::discall_function_input() {
    setToggled("Call", false);
    hide(phoneRingTone);
}

void ThreeLayerHandController::Enable_CrowBar_fun() {
    eng::Animator& a = hands();
    a.setLayerWeight(rightHandLayerIndex, 1.0f);
    world().log().info(eng::formatInt(rightHandLayerIndex));
    a.setBool("Crowbar", true);
    if (GamePlayManager* manager = GamePlayManager::instance.get()) show(manager->hit);
    clickSound();
}

void ThreeLayerHandController::Disable_CrowBar_fun() {
    eng::Animator& a = hands();
    a.setLayerWeight(rightHandLayerIndex, 1.0f);
    world().log().info(eng::formatInt(rightHandLayerIndex));
    a.setBool("Crowbar", false);
    clickSound();
}

void ThreeLayerHandController::Pick_uP_fun_anim() {
    eng::Animator& a = hands();
    a.setLayerWeight(leftHandLayerIndex, 1.0f);
    world().log().info(eng::formatInt(rightHandLayerIndex));
    a.setTrigger("Grab");
}

void ThreeLayerHandController::setCrowbarCollider(bool enabled) {
    eng::Object& crowbar = require(Crowbar, "Crowbar");
    auto* box = crowbar.get<eng::BoxCollider>();
    if (!box) missing("Crowbar box collider");
    box->setEnabled(enabled);
}

void ThreeLayerHandController::acttive_Crowbar_Col() {
    setCrowbarCollider(true);
    // Closes the window by method name one second later, so the string must follow any rename of
    // Dective_Crowbar_Col.
    invoke("Dective_Crowbar_Col", 1.0f);
}

void ThreeLayerHandController::Dective_Crowbar_Col() {
    setCrowbarCollider(false);
}

}  // namespace game
