/*
 * Turns toward the player each frame, shoots within detectionRange and, with gradAi set, chases
 * through the navigation agent beyond it. StopAgent and ResumeAgent bracket the two modes, and the
 * shot timer is shared by every path into ShootAtPlayer. Damage lowers a clamped health value that
 * drives the bar. At zero, Die freezes the behaviour and, depending on two flags, gives back the
 * on-foot controls at once or plays a timed cutscene that gives them back at its end.
 */
#include "game/world/adversaries/PolicemanAI.h"

#include <algorithm>
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/FPSPlayerControl.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/player_missions/PlayerHealth.h"

namespace game {

// Empty until a policeman has started; with several in the scene it refers to the one whose start
// ran last.
eng::Handle<PolicemanAI> PolicemanAI::instance;

void PolicemanAI::start() {
    instance = this;
    anim = object().getInChildren<eng::Animator>();
    // A negative maxHealth counts as 0, matching the upper bound that TakeDamage clamps to. The
    // bar is drawn at the end of start because it reads this value.
    currentHealth = std::max(maxHealth, 0);
    if (eng::NavAgent* a = agent.get()) {
        a->stoppingDistance = kStoppingDistance;
        // LookAtPlayer and RotateTowardsPlayer set the rotation, so the agent must not turn the
        // object as well.
        a->updateRotation = false;
    }
    if (!player)
        if (eng::Object* tagged = world().findWithTag(tags::kPlayer)) player = tagged;
    UpdateHealthUI();
}

void PolicemanAI::UpdateHealthUI() {
    eng::Image* bar = healthBarImage.get();
    if (!bar) return;
    // The casts keep the fraction: 150 of 200 fills 0.75, where integer division would give 0. A
    // maxHealth of 0 or below shows an empty bar and avoids dividing by zero.
    bar->setFillAmount(maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth)
                                     : 0.0f);
}

float PolicemanAI::distanceToPlayer() const {
    return glm::distance(transform().position(), player->transform().position());
}

// In range the shot step runs twice a frame, so shots leave every half interval.
void PolicemanAI::update() {
    if (isDead || !player) return;
    LookAtPlayer();
    const float d = distanceToPlayer();
    if (d <= detectionRange) ShootAtPlayer();
    if (gradAi)
        chaseOrShoot(d);
    else if (d <= detectionRange)
        ShootAtPlayer();
}

// Runs the same chase-or-shoot step as update but without the turn of LookAtPlayer, and regardless
// of gradAi.
void PolicemanAI::FollowAndShootPlayer() {
    if (isDead || !player) return;
    chaseOrShoot(distanceToPlayer());
}

void PolicemanAI::chaseOrShoot(float distance) {
    if (distance <= detectionRange) {
        StopAgent();
        ShootAtPlayer();
    } else {
        // StopAgent leaves the agent stopped with no path, so it has to be released here and given
        // a destination again by the next call.
        ResumeAgent();
        MoveTowardsPlayer(distance);
    }
}

void PolicemanAI::LookAtPlayer() {
    glm::vec3 v = eng::safeNormalize(player->transform().position() - transform().position());
    // The vector has unit length, so this skips the turn when the player is almost straight above
    // or below and the horizontal direction means little.
    if (glm::length(glm::vec2(v.x, v.z)) <= 0.01f) return;
    glm::quat target = eng::lookRotation({v.x, 0.0f, v.z}, {0.0f, 1.0f, 0.0f});
    transform().setRotation(
        eng::slerp(transform().rotation(), target, world().time().deltaTime() * rotationSpeed));
}

void PolicemanAI::RotateTowardsPlayer() {
    // Unlike LookAtPlayer this keeps the height difference, so the body also tilts toward a player
    // who stands higher or lower.
    glm::vec3 v = player->transform().position() - transform().position();
    if (glm::length(v) <= 0.01f) return;
    glm::quat target = eng::lookRotation(v, {0.0f, 1.0f, 0.0f});
    transform().setRotation(
        eng::slerp(transform().rotation(), target, world().time().deltaTime() * rotationSpeed));
}

void PolicemanAI::ShootAtPlayer() {
    // Time is added per call, not per frame, and only while the player is in range; it isn't
    // cleared when the player leaves, so a part-run interval carries over.
    shootingTimer += world().time().deltaTime();
    if (shootingTimer < shootingInterval) return;
    shootingTimer = 0.0f;
    world().log().info("Policeman shoots shotgun at player!");
    require(amuzileeffect, "amuzileeffect").setActive(true);
    if (gradAi) {
        StopAgent();
        eng::Animator& a = require(anim, "anim");
        a.setBool("Shoot", true);
        a.setBool("Walk", false);
    }
    const glm::vec3 from = transform().position();
    // The ray starts one unit above the policeman's position but takes its direction from position
    // to position, so it runs parallel to that line, one unit higher.
    eng::Ray ray{from + glm::vec3(0.0f, 1.0f, 0.0f),
                 eng::safeNormalize(player->transform().position() - from)};
    eng::RaycastHit hit;
    if (!world().system<eng::PhysicsWorld>().raycast(ray, hit, detectionRange)) return;
    // Only a hit on an object that itself carries PlayerHealth does damage; a shot that strikes
    // something else has already spent the interval.
    if (PlayerHealth* health = hit.collider->object().get<PlayerHealth>()) health->TakeDamage(damageValue);
}

void PolicemanAI::MoveTowardsPlayer(float distance) {
    eng::NavAgent* a = agent.get();
    if (!a) return;
    // Speed and the walk flag are set only beyond runRange; nearer than that the agent keeps the
    // speed it had.
    if (distance > runRange) {
        a->speed = kRunSpeed;
        require(anim, "anim").setBool("Walk", true);
    }
    a->setDestination(player->transform().position());
    RotateTowardsPlayer();
}

void PolicemanAI::StopAgent() {
    eng::NavAgent* a = agent.get();
    if (!a) return;
    a->setStopped(true);
    // Clearing the path and the velocity as well stops the policeman on the spot instead of
    // letting leftover motion carry him on.
    a->resetPath();
    a->setVelocity(glm::vec3(0.0f));
    require(anim, "anim").setBool("Walk", false);
}

void PolicemanAI::ResumeAgent() {
    if (eng::NavAgent* a = agent.get()) a->setStopped(false);
}

void PolicemanAI::TakeDamage(int amount) {
    if (isDead) return;
    const int64_t top = std::max(maxHealth, 0);
    // Subtracting in 64 bits keeps extreme amounts from overflowing before the clamp. From 30, a
    // hit of 50 gives 0, not -20; a negative amount heals, but never above maxHealth.
    currentHealth = static_cast<int>(std::clamp<int64_t>(int64_t{currentHealth} - amount, 0, top));
    UpdateHealthUI();
    world().log().info("Policeman took damage: " + eng::formatInt(amount) +
                       ", health left: " + eng::formatInt(currentHealth));
    if (currentHealth > 0) return;
    Die();
    hide(amuzileeffect);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayDeathSOund();
}

void PolicemanAI::onTriggerEnter(eng::Collider& other) {
    // Damage comes once per entry into the trigger, not for staying inside it.
    if (other.object().compareTag(tags::kPlayer)) TakeDamage(kContactDamage);
}

void PolicemanAI::Die() {
    // Set first: from here on update does nothing and TakeDamage returns early, so damage can't
    // run the death steps twice.
    isDead = true;
    world().log().info("Policeman is dead!");
    require(anim, "anim").setBool("Die", true);
    // The two flags are independent; with both set, the controls change at once and again when the
    // cutscene ends.
    if (policeman) CutScene();
    if (gruadman) onFootControls();
}

void PolicemanAI::onFootControls() {
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
    hide(rig.playerGun);
    hide(hub.FireBtn);
    hide(hub.reloadBtn);
    show(hub.JumpBtn);
    show(hub.CrouchBtn);
    show(hub.newActionButton);
}

void PolicemanAI::CutScene() {
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
    hide(hub.MainPlayerCanvas);
    // Both texts are filled in now, before the routine shows the instruction panel three seconds
    // later.
    require(rig.InstructionText, "PlayerDetection.InstructionText").setText(kRescueText);
    require(hub.leveltext, "GamePlayManager.leveltext").setText(kRescueObjective);
    startRoutine(offcutscene());
}

eng::Routine PolicemanAI::offcutscene() {
    // The waits add up to 3 + 5 + 1.5 = 9.5 seconds from death to the return of the on-foot
    // controls.
    co_await eng::realSeconds(3.0f);
    {
        FPSPlayerControl& control = require(fPSPlayerControl, "fPSPlayerControl");
        GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
        show(control.camera);
        show(hub.IntructionPanel);
        show(control.theftparther);
    }
    co_await eng::realSeconds(5.0f);
    {
        // Looked up again after the wait rather than kept across it, since the objects may have
        // gone while the routine was suspended.
        FPSPlayerControl& control = require(fPSPlayerControl, "fPSPlayerControl");
        GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
        PlayerDetection& rig = require(PlayerDetection::instance, "PlayerDetection.instance");
        // The fade image goes up before the cutscene camera goes off and stays for 1.5 seconds,
        // covering the switch back to play.
        show(rig.FadeImage);
        hide(control.camera);
        show(hub.MainPlayerCanvas);
        hide(hub.IntructionPanel);
    }
    co_await eng::realSeconds(1.5f);
    hide(require(PlayerDetection::instance, "PlayerDetection.instance").FadeImage);
    onFootControls();
}

}  // namespace game
