/*
 * Switches between wandering and chasing through FollowPlayer, which update reads each frame.
 * Wandering picks a new mesh point on arrival or when the timer runs out; chasing turns to the
 * player, then walks, attacks or gives up by distance. Damage ends in Die, which advances a death
 * count shared by all enemies and tells the player's rig whether to spawn another or finish the
 * wave.
 */
#include "game/world/adversaries/Enemies.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/IndicatorTarget.h"
#include "game/common/Tags.h"
#include "game/player_missions/PlayerDetection.h"

namespace game {

int Enemies::enemyCount = 0;

void Enemies::start() {
    animator = object().get<eng::Animator>();
    agent = object().get<eng::NavAgent>();
    player = world().findObjectOfType<PlayerDetection>();
    if (eng::NavAgent* a = agent.get()) a->speed = kWanderSpeed;
    MovingtheObjectRandomly();
}

void Enemies::onDisable() {
    // With the destination at its own position, the first update after enabling finds it reached
    // and picks a new one.
    runawayDestination = transform().position();
}

float Enemies::distanceToPlayer() const {
    const PlayerDetection& rig = require(player, "player");
    return glm::distance(transform().position(), rig.transform().position());
}

void Enemies::update() {
    if (!Isplaying) return;
    time += world().time().deltaTime();
    if (FollowPlayer) {
        StartFollowPlayer();
        return;
    }
    if (glm::distance(transform().position(), runawayDestination) < kArrivedDistance ||
        time >= kWanderSeconds) {
        time = 0.0f;
        MovingtheObjectRandomly();
    }
    // The flag takes effect on the next frame, when update goes to StartFollowPlayer instead of
    // the wander code.
    if (distanceToPlayer() < kChaseRange) FollowPlayer = true;
}

void Enemies::MovingtheObjectRandomly() {
    if (!object().activeInHierarchy()) return;
    // The random point may lie off the mesh, so the nearby mesh position found for it becomes the
    // destination.
    const glm::vec3 around = transform().position() + world().random().insideUnitSphere() * runawayDistance;
    const eng::NavSample sample = world().system<eng::NavSystem>().samplePosition(around, runawayDistance);
    eng::NavAgent* a = agent.get();
    if (!sample.found) {
        // no mesh point near: the next frame tries again
        time = kWanderSeconds;
        return;
    }
    runawayDestination = sample.position;
    if (!a) return;
    a->setStopped(false);
    if (a->enabled()) a->setDestination(runawayDestination);
    // A chase leaves the agent at kChaseSpeed; this brings it back to walking pace.
    a->speed = kWanderSpeed;
}

void Enemies::StartFollowPlayer() {
    const glm::vec3 target = require(player, "player").transform().position();
    // Turning comes before the range checks, so the enemy also faces the player while attacking.
    // At distance 12 it then gives up, at 7 it walks on, at 4 it attacks.
    LookPlayer(target, kLookSpeed);
    const float distance = glm::distance(transform().position(), target);
    if (distance > kChaseRange) {
        StopFollowPlayer();
        return;
    }
    if (distance < kAttackRange) {
        AttackPlayer();
        return;
    }
    eng::NavAgent* a = agent.get();
    if (a && a->enabled()) {
        a->speed = kChaseSpeed;
        a->setDestination(target);
    }
}

void Enemies::StopFollowPlayer() {
    FollowPlayer = false;
    if (eng::Animator* anim = animator.get()) anim->setBool("Idle", true);
    // Clearing the timer gives the new wander point its full time.
    time = 0.0f;
    MovingtheObjectRandomly();
}

void Enemies::AttackPlayer() {
    // the trigger stays set until a transition takes it: fired again only once taken
    if (eng::Animator* anim = animator.get(); anim && !anim->isTriggerSet("Happy")) anim->setTrigger("Happy");
    if (eng::IndicatorTarget* indicator = target.get()) indicator->setEnabled(true);
}

void Enemies::LookPlayer(glm::vec3 point, float speed) {
    glm::vec3 direction = point - transform().position();
    // Dropping the height keeps the body upright. The turn covers a share of the remaining angle:
    // at speed 2 and a frame of 0.02 seconds, 4 percent.
    direction.y = 0.0f;
    const glm::quat look = eng::lookRotation(direction);
    transform().setRotation(eng::slerp(transform().rotation(), look, world().time().deltaTime() * speed));
}

void Enemies::Direction_Manager(glm::vec3 whereTolook) {
    LookPlayer(whereTolook, lookingSpeed);
}

void Enemies::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(tags::kPlayer)) return;
    // From 100 health, touches of 20 leave 80, 60, 40, 20 and 0, so the fifth kills.
    TakeDamage(kContactDamage);
}

void Enemies::TakeDamage(int damage) {
    // a dead enemy lingers until it is removed; nothing more happens to it
    if (dead_) return;
    currentHealth -= damage;
    if (currentHealth <= 0) Die();
}

void Enemies::Die() {
    if (dead_) return;
    dead_ = true;
    // The first two deaths each ask the rig for another enemy; the third reaches kWaveSize and
    // ends the wave. The count must rise before that comparison.
    enemyCount += 1;
    if (eng::Animator* anim = animator.get()) anim->setTrigger("Die");
    if (eng::AudioSource* sound = object().get<eng::AudioSource>()) sound->play();

    PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
    if (enemyCount >= kWaveSize) {
        rig.EnemyStatus(false);
        rig.AfterEnemiesKillied();
        world().log().info("success_______________" + std::to_string(enemyCount));
    } else {
        world().log().info("else_______________" + std::to_string(enemyCount));
        rig.EnemyStatus(false);
        rig.GenerateEnemy();
    }
    rig.RewardPlayer(kDeathPay);
    rig.playCoinBurst(true);

    // The object stays for kRemoveSeconds after death; with agent and component off, it neither
    // walks nor updates in that time.
    if (eng::NavAgent* a = agent.get()) a->setEnabled(false);
    setEnabled(false);
    world().destroy(&object(), kRemoveSeconds);
}

void Enemies::Follow(bool) {
    eng::NavAgent* a = agent.get();
    // An agent already stopped ignores the call, so repeated calls during the pause don't queue
    // more starts.
    if (!a || a->isStopped()) return;
    a->setStopped(true);
    invoke("StartFollow", 1.0f);
}

void Enemies::StartFollow() {
    if (eng::NavAgent* a = agent.get()) {
        a->speed = kChaseSpeed;
        a->setStopped(false);
    }
    // This starts a chase from any distance, but StartFollowPlayer drops it on the next update if
    // the player is beyond kChaseRange.
    FollowPlayer = true;
}

void Enemies::SetGrannyState(bool en) {
    // The agent is switched first because MovingtheObjectRandomly sends a destination only to an
    // enabled agent.
    if (eng::NavAgent* a = agent.get()) a->setEnabled(en);
    if (en) MovingtheObjectRandomly();
}

}  // namespace game
