/*
 * Measures the distance to the player each frame and picks one of three courses: strike, chase or
 * stand still. Movement goes through the navigation agent, and three flags remember the current
 * animation state so that the idle and run triggers fire on a change and not on each frame. A
 * strike sets isAttacking, which blocks running, idling and further strikes until the delayed
 * ResetAttack clears it.
 */
#include "game/world/adversaries/AIPoliceDravik.h"

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "game/common/Tags.h"
#include "game/player_missions/PlayerHealth.h"

namespace game {

void AIPoliceDravik::start() {
    navMeshAgent = object().get<eng::NavAgent>();
    if (eng::NavAgent* a = navMeshAgent.get()) a->speed = moveSpeed;
    if (!player)
        if (eng::Object* tagged = world().findWithTag(tags::kPlayer)) player = tagged;
    if (eng::Animator* a = animator.get()) {
        a->setTrigger(IDLE_PARAM);
        isIdle = true;
    }
}

void AIPoliceDravik::update() {
    const eng::Object& target = require(player, "player");
    const float d = glm::distance(transform().position(), target.transform().position());
    if (d <= attackRange) {
        StopMoving();
        AttackPlayer();
    } else if (d <= detectionRange) {
        MoveTowardsPlayer();
    } else {
        StopMoving();
    }
}

void AIPoliceDravik::StopMoving() {
    eng::NavAgent* a = navMeshAgent.get();
    if (!a) return;
    // Making its own position the destination ends the walk; this happens even in mid-strike,
    // while the idle trigger below is held back.
    a->setDestination(transform().position());
    eng::Animator* anim = animator.get();
    if (!anim || isIdle || isAttacking) return;
    anim->setTrigger(IDLE_PARAM);
    isRunning = false;
    isIdle = true;
}

void AIPoliceDravik::MoveTowardsPlayer() {
    eng::NavAgent* a = navMeshAgent.get();
    // A strike in progress pins the chaser: if the player steps away, the chase resumes only after
    // ResetAttack.
    if (!a || isAttacking) return;
    a->setDestination(player->transform().position());
    eng::Animator* anim = animator.get();
    if (!anim || isRunning) return;
    anim->setTrigger(RUNNING_PARAM);
    isRunning = true;
    isIdle = false;
    world().log().info("Running towards player: True");
}

void AIPoliceDravik::AttackPlayer() {
    const float now = world().time().time();
    // Both conditions must clear. With a cooldown of 0.5 a strike at 10.0 still blocks the next
    // until the reset at about 11.5; with a cooldown of 3 the clock blocks it until 13.0.
    if (now - lastAttackTime < attackCooldown || isAttacking) return;
    isAttacking = true;
    lastAttackTime = now;
    isRunning = false;
    isIdle = false;
    eng::Object& target = *player;
    // face the player at once; a player straight above or below leaves the rotation as it is
    const glm::vec3 to = eng::safeNormalize(target.transform().position() - transform().position());
    const glm::vec3 h{to.x, 0.0f, to.z};
    if (glm::dot(h, h) > 1e-10f) transform().setRotation(eng::lookRotation(h));
    if (eng::Animator* anim = animator.get()) anim->setTrigger(ATTACK_PARAM);
    if (PlayerHealth* health = target.get<PlayerHealth>()) {
        health->TakeDamage(attackDamage);
        health->isDead = false;
    }
    invoke("ResetAttack", kResetAttackSeconds);
}

void AIPoliceDravik::ResetAttack() {
    isAttacking = false;
}

}  // namespace game
