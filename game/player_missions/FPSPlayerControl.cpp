/*
 * Polls the touch buttons each frame and turns them into shots, reloads, a half turn and a ground
 * test. Holding fire starts a repeating GunFire timer that runs until the button is released or
 * the magazine is found empty; inFire keeps a second timer from starting meanwhile. The Reload
 * routine refills the magazine after a delay, and inReload blocks new bursts until then. awake and
 * start look up the components the other methods need, and Jump relies on the isGrounded value
 * that CheckGroundStatus stored last.
 */
#include "game/player_missions/FPSPlayerControl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/world/adversaries/PolicemanAI.h"

namespace game {

void FPSPlayerControl::awake() {
    anim = object().getInChildren<eng::Animator>();
    audioSource = object().get<eng::AudioSource>();
}

void FPSPlayerControl::start() {
    rb = object().get<eng::Rigidbody>();
    playerCollider = object().get<eng::CharacterController>();
    // Kept so that StopCrouch can put the standing height back.
    if (eng::CharacterController* cc = playerCollider.get()) originalHeight = cc->height();
}

void FPSPlayerControl::playOnce(const std::string& clip, float volume) {
    require(audioSource, "audioSource").playOneShot(clip, volume);
}

void FPSPlayerControl::update() {
    const eng::TouchInput& touch = world().system<eng::TouchInput>();
    // Tests the held state, not the press, so a finger kept down through a reload starts a new
    // burst once the magazine is full.
    if (touch.getButton(kFire) && !inFire && armoCount >= 1 && !inReload) {
        inFire = true;
        require(anim, "anim").setBool("Shoot", true);
        // The first repeat comes one interval later, so the direct call below is what makes the
        // first shot immediate.
        invokeRepeating("GunFire", kShotInterval, kShotInterval);
        GunFire();
    }
    if (touch.getButtonDown(kFire) && armoCount == 0 && !inReload) playOnce(needReload, 1.0f);
    if (touch.getButtonUp(kFire)) {
        stopFiring();
        cancelInvoke();
    }
    if (touch.getButtonDown(kReload)) {
        inReload = true;
        playOnce(reload, 1.0f);
        require(anim, "anim").setBool("Reload", true);
        startRoutine(Reload());
    }
    CheckGroundStatus();
    if (touch.getButtonDown(kBack)) {
        eng::Transform& t = transform();
        // The turn is multiplied on the right, which makes it a turn about the rig's own up axis,
        // not the world's.
        t.setRotation(t.rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

void FPSPlayerControl::stopFiring() {
    require(anim, "anim").setBool("Shoot", false);
    hide(muzzleEffect);
    inFire = false;
}

void FPSPlayerControl::GunFire() {
    // The count drops at the end of each shot, so a burst stops one tick after its last round: 30
    // rounds leave between 0 and about 3.48 s, and the tick near 3.60 s finds none and cancels the
    // timer.
    if (armoCount <= 0) {
        stopFiring();
        cancelInvoke("GunFire");
    } else {
        show(muzzleEffect);
        playOnce(gunSound, 1.0f);
        require(shellParticle, "shellParticle").emit(1);
        const eng::Platform& screen = world().platform();
        // The spread moves the aim around the screen centre: on a 1920 by 1080 screen x lies from
        // 950 to 969 and y from 530 to 549.
        const int x = screen.screenWidth() / 2 + world().random().range(-kAimSpread, kAimSpread);
        const int y = screen.screenHeight() / 2 + world().random().range(-kAimSpread, kAimSpread);
        eng::Camera* main = eng::Camera::main(world());
        if (!main) missing("main camera");
        const eng::Ray ray = main->screenPointToRay(static_cast<float>(x), static_cast<float>(y));
        // every collider along the ray, nearest first: walls do not stop the shot
        const std::vector<eng::RaycastHit> hits =
            world().system<eng::PhysicsWorld>().raycastAll(ray, kShotRange);
        if (hits.empty()) world().log().info("Raycast hit nothing.");
        const eng::Object& effect = require(impactEffect, "impactEffect");
        // Each collider gets an impact copy until the first living PolicemanAI takes the damage
        // and ends the loop. Whatever is behind him gets neither mark nor damage, while a dead one
        // lets the shot pass.
        for (const eng::RaycastHit& hit : hits) {
            eng::Object& target = hit.collider->object();
            world().log().info("Hit: " + target.name);
            // glm::quat takes w first, so this is the identity rotation.
            eng::Object* copy = world().instantiate(effect, hit.point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            world().destroy(copy, impactLifetime);
            PolicemanAI* police = target.get<PolicemanAI>();
            if (police && !police->isDead) {
                world().log().info("HIT PolicemanAI");
                police->TakeDamage(kShotDamage);
                break;
            }
        }
    }
    // The empty branch comes through here too; the clamp keeps its count at 0.
    armoCount = std::max(armoCount - 1, 0);
}

eng::Routine FPSPlayerControl::Reload() {
    co_await eng::seconds(kReloadSeconds);
    inReload = false;
    // The magazine is set, not added to: 12 rounds left become 30, not 42.
    armoCount = kMagazine;
    require(anim, "anim").setBool("Reload", false);
}

void FPSPlayerControl::CheckGroundStatus() {
    // From the controller's centre, so a rig whose origin is at its feet still finds the ground.
    const eng::Bounds body = require(playerCollider, "playerCollider").bounds();
    const eng::Ray down{body.center(), {0.0f, -1.0f, 0.0f}};
    // The ray reaches 0.1 past half the height, so a body 2.0 high counts as grounded with a
    // surface up to 1.1 below its centre.
    isGrounded = world().system<eng::PhysicsWorld>().raycast(down, body.size().y / 2.0f + 0.1f);
}

void FPSPlayerControl::Jump() {
    if (!isGrounded) return;
    eng::Rigidbody& body = require(rb, "rb");
    glm::vec3 v = body.velocity();
    // Clearing the vertical speed first keeps an earlier rise or fall from changing the height of
    // the jump.
    body.setVelocity({v.x, 0.0f, v.z});
    body.addForce(glm::vec3(0.0f, jumpForce, 0.0f), eng::ForceMode::Impulse);
    // The controller moves the rig (its body stays kinematic): it takes the impulse's speed.
    eng::CharacterController* controller = playerCollider.get();
    // An impulse changes speed by impulse over mass, so 15 on a mass of 3 gives 5. The mass test
    // also keeps the division away from zero.
    if (controller && controller->enabled() && body.mass() > 0.0f) controller->jump(jumpForce / body.mass());
}

void FPSPlayerControl::StartCrouch() {
    if (isCrouching) return;
    isCrouching = true;
    require(playerCollider, "playerCollider").setHeight(crouchHeight);
}

void FPSPlayerControl::StopCrouch() {
    if (!isCrouching) return;
    isCrouching = false;
    require(playerCollider, "playerCollider").setHeight(originalHeight);
}

void FPSPlayerControl::MoveStart() {
    require(anim, "anim").setBool("Move", true);
}

void FPSPlayerControl::MoveStop() {
    require(anim, "anim").setBool("Move", false);
}

void FPSPlayerControl::TouchPadSwipe(bool on) {
    world().system<eng::TouchInput>().setSwipe(kTouchPad, on);
}

void FPSPlayerControl::Walking_Sound_on() {
    playOnce(Walking, 1.0f);
}

// Played at volume 0: nothing is heard, and a step already sounding goes on.
void FPSPlayerControl::Walking_Sound_off() {
    playOnce(Walking, 0.0f);
}

void FPSPlayerControl::Jump_sound() {
    // Without a sound manager the call is silent; the two methods below behave the same way.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayJumpSOund();
}

void FPSPlayerControl::Crouch_sound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayCrouchSOund();
}

void FPSPlayerControl::Running_sound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayRunningSOund();
}

}  // namespace game
