/*
 * Poses the hands by setting animator bools through set() and by swapping the hand, phone and
 * crowbar objects to match.
 */
#include "game/player_missions/HandContoller.h"

#include "engine/animation/Animator.h"
#include "game/common/SceneObjects.h"

namespace game {

eng::Handle<HandContoller> HandContoller::instance;

void HandContoller::awake() {
    // The latest component to awake takes the slot, replacing an earlier one.
    instance = this;
}

void HandContoller::set(const char* parameter, bool value) {
    require(anim, "anim").setBool(parameter, value);
}

void HandContoller::AttackCrowBar() {
    set("Crowbar", true);
}

void HandContoller::AttackWithAxe() {
    hide(lefthand);
    show(crowbarmodel);
    set("CrowbarAttack", true);
}

void HandContoller::UnAttackCrowBar() {
    set("Crowbar", false);
}

// Shows both hands, which also brings back a left hand hidden by AttackWithAxe or a right hand
// hidden by Call.
void HandContoller::OnCrouchIdle() {
    show(lefthand);
    show(righthand);
    set("CrounchIdle", true);
}

void HandContoller::OffCrouchIdle() {
    set("CrounchIdle", false);
}

void HandContoller::CrowbarGrab() {
    set("Crowbar", true);
}

void HandContoller::CrowbarunGrab() {
    set("Crowbar", false);
}

void HandContoller::Call() {
    set("Call", true);
    // The phone takes the right hand's place until OffCall swaps them back.
    show(Mobilephone);
    hide(righthand);
}

void HandContoller::OffCall() {
    hide(Mobilephone);
    show(righthand);
    set("Call", false);
}

}  // namespace game
