#pragma once
// The rig's action controls on the touch kit: a hitscan gun with automatic fire, a timed reload, a
// quick turn-around, the ground check, and the crouch, jump, walk-animation and sound operations
// that the kit's controls call through scene bindings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class AudioSource;
class CharacterController;
class Object;
class ParticleEffect;
class Rigidbody;
}  // namespace eng

namespace game {

class FPSPlayerControl : public eng::Component {
public:
    std::string gunSound;
    std::string reload;
    std::string needReload;
    std::string Walking;
    eng::Handle<eng::ParticleEffect> shellParticle;
    eng::Handle<eng::Object> muzzleEffect;
    eng::Handle<eng::Object> impactEffect;  // template copied at each hit point
    float impactLifetime = 2.0f;            // seconds before a copy is removed
    float crouchHeight = 0.5f;
    float originalHeight = 0.0f;
    bool isCrouching = false;
    eng::Handle<eng::Rigidbody> rb;
    eng::Handle<eng::CharacterController> playerCollider;
    float jumpForce = 15.0f;
    bool isGrounded = false;
    bool inFire = false;
    bool inReload = false;
    eng::Handle<eng::Animator> anim;
    int armoCount = kMagazine;
    eng::Handle<eng::AudioSource> audioSource;
    eng::Handle<eng::Object> theftparther;  // shown by the rescue cut-scene
    eng::Handle<eng::Object> camera;        // the cut-scene camera

    static constexpr int kMagazine = 30;
    static constexpr float kShotInterval = 0.12f;
    static constexpr float kReloadSeconds = 0.5f;
    static constexpr float kShotRange = 1000.0f;
    static constexpr int kShotDamage = 5;
    static constexpr int kAimSpread = 10;  // pixels: offsets from -10 to 9
    static constexpr const char* kFire = "Fire";
    static constexpr const char* kReload = "Reload";
    static constexpr const char* kBack = "Back";
    static constexpr const char* kTouchPad = "FreeLookTouchPad";

    void awake() override;
    void start() override;
    void update() override;

    void GunFire();
    eng::Routine Reload();
    void CheckGroundStatus();
    void MoveStart();
    void MoveStop();
    void TouchPadSwipe(bool on);
    void StartCrouch();
    void StopCrouch();
    void Jump();
    void Walking_Sound_on();
    void Walking_Sound_off();
    void Jump_sound();
    void Crouch_sound();
    void Running_sound();

private:
    void stopFiring();
    void playOnce(const std::string& clip, float volume);
};

}  // namespace game
