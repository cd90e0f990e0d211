#include "game/player_missions/AC_FPSHandsAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace game {

eng::Animator& AC_FPSHandsAnimatorController::hands() {
    return require(animator, "animator");
}

void AC_FPSHandsAnimatorController::StartHoldingItem() {
    hands().setBool("isHoldingItem", true);
}

void AC_FPSHandsAnimatorController::StoptHoldingItem() {
    hands().setBool("isHoldingItem", false);
}

void AC_FPSHandsAnimatorController::PlaceItem() {
    hands().setTrigger("Place");
}

void AC_FPSHandsAnimatorController::PlayPlacingAnimation() {
    hands().play("Place");
}

void AC_FPSHandsAnimatorController::PlayAC_HeadPhoneDance() {
    hands().play("Place");
}

void AC_FPSHandsAnimatorController::SwingItem() {
    eng::Animator& a = hands();
    a.setTrigger("Swing");
    a.play("Swing");
    auto* source = object().get<eng::AudioSource>();
    if (!source) missing("AudioSource");
    source->play();
}

void AC_FPSHandsAnimatorController::StartWalking() {
    hands().setBool("isWalking", true);
}

void AC_FPSHandsAnimatorController::StopWalking() {
    hands().setBool("isWalking", false);
}

void AC_FPSHandsAnimatorController::PlayerWalk(bool walking) {
    if (walking)
        StartWalking();
    else
        StopWalking();
}

void AC_FPSHandsAnimatorController::startThrow() {
    hands().setBool("Throwing", true);
}

void AC_FPSHandsAnimatorController::stopThrow() {
    hands().setBool("Throwing", false);
}

void AC_FPSHandsAnimatorController::Punch() {
    eng::Animator& a = hands();
    a.setBool("Punch", true);
    a.play("Punch");
}

void AC_FPSHandsAnimatorController::Punching() {
    eng::Animator& a = hands();
    a.setBool("Punching", true);
    a.play("Punching");
}

void AC_FPSHandsAnimatorController::ResetPunchBool() {
    hands().setBool("Punch", false);
}

void AC_FPSHandsAnimatorController::ResetPunching() {
    hands().setBool("Punching", false);
}

void AC_FPSHandsAnimatorController::ResetPunchAndPunching() {
    ResetPunchBool();
    ResetPunching();
}

}  // namespace game
