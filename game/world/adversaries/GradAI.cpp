/*
 * Each frame checks range and, when asked, the sight line before anything else. Failing either
 * lowers the weapon and clears the shot timer; passing both turns the guard and lets the timer run
 * toward the next shot. FireOnce applies damage directly to the player's health component, so the
 * sight ray plays no part in where a shot lands.
 */
#include "game/world/adversaries/GradAI.h"

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerHealth.h"

namespace game {

void GradAI::awake() {
    if (!player)
        if (eng::Object* tagged = world().findWithTag(tags::kPlayer)) player = tagged;
    if (!agent) agent = object().get<eng::NavAgent>();
    if (eng::NavAgent* a = agent.get()) {
        a->setStopped(true);
        // FaceTarget sets the rotation itself; an agent that also turned the object would work
        // against it.
        a->updateRotation = false;
    }
}

void GradAI::update() {
    eng::Object* target = player.get();
    if (!target) return;
    const float d = glm::distance(transform().position(), target->transform().position());
    // The ray is cast only when useLineOfSight is on, since the check stops at the first false
    // operand.
    const bool blocked = useLineOfSight && !HasLineOfSight();
    eng::Animator* anim = animator.get();
    if (d > detectionRange || blocked) {
        if (anim) anim->setBool("isAiming", false);
        // Losing the player discards the time gathered, so each new sighting starts with a full
        // interval before the first shot.
        fireTimer = 0.0f;
        return;
    }
    FaceTarget();
    if (anim) anim->setBool("isAiming", true);
    // A rate of 0 or below still aims, and leaving here keeps the division below from dividing by
    // zero.
    if (fireRate <= 0.0f) return;
    fireTimer += world().time().deltaTime();
    // At 1.5 shots a second the interval is about 0.67 seconds. The timer restarts from zero, so a
    // long frame fires one shot, not several.
    if (fireTimer >= 1.0f / fireRate) {
        fireTimer = 0.0f;
        FireOnce();
    }
}

bool GradAI::HasLineOfSight() const {
    eng::Object* target = player.get();
    if (!target) return false;
    const eng::Object* eyeObject = muzzle.get();
    const glm::vec3 eye = eyeObject ? eyeObject->transform().position()
                                    : transform().position() + glm::vec3(0.0f, kEyeHeight, 0.0f);
    const glm::vec3 head = target->transform().position() + glm::vec3(0.0f, kTargetHeight, 0.0f);
    // The ray is as long as the gap from eye to head, so objects behind the player can't block the
    // view.
    const glm::vec3 v = head - eye;
    const float length = glm::length(v);
    // eye and head at one point: nothing lies between them
    if (length <= 1e-5f) return true;
    return !world().system<eng::PhysicsWorld>().raycast({eye, v / length}, length, losBlockers);
}

// Only the yaw follows the player; straight above or below it keeps its rotation.
void GradAI::FaceTarget() {
    // Reads player without a check; update calls this only after finding the player present.
    const glm::vec3 to = player->transform().position() - transform().position();
    const glm::vec3 h{to.x, 0.0f, to.z};
    // The bound is on the squared length, so it means a horizontal offset under 0.01.
    if (glm::dot(h, h) < 1e-4f) return;
    transform().setRotation(eng::quatLerp(transform().rotation(), eng::lookRotation(h),
                                          world().time().deltaTime() * aimTurnSpeed));
}

void GradAI::FireOnce() {
    if (eng::Animator* anim = animator.get()) anim->setTrigger("Shoot");
    if (eng::Object* target = player.get())
        if (PlayerHealth* health = target->get<PlayerHealth>()) health->TakeDamage(damagePerShot);
    hide(require(GamePlayManager::instance, "GamePlayManager.instance").MainPlayerCanvas);
}

}  // namespace game
