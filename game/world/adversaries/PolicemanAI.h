#pragma once
// An armed adversary: turns toward the player every frame and, in range, shoots on a timer; the
// player's gun wounds it. Its role flags: the story policeman (the rescue cut-scene at death), an
// armed guard (the on-foot controls back at death) and a chaser (follows on the navigation mesh).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Collider;
class Image;
class NavAgent;
class Object;
}  // namespace eng

namespace game {

class FPSPlayerControl;

class PolicemanAI : public eng::Component {
public:
    // The last one to start; the fail sequence stands it down.
    static eng::Handle<PolicemanAI> instance;

    eng::Handle<eng::Object> player;
    float detectionRange = 25.0f;  // shooting range and shot length
    float shootingInterval = 2.0f;
    float rotationSpeed = 2.0f;
    float runRange = 40.0f;  // beyond it a chaser runs
    int maxHealth = 100;
    int currentHealth = 100;
    float shootingTimer = 0.0f;
    bool isDead = false;
    eng::Handle<eng::Animator> anim;
    eng::Handle<FPSPlayerControl> fPSPlayerControl;
    eng::Handle<eng::Image> healthBarImage;
    bool policeman = false;
    bool gruadman = false;
    bool gradAi = false;
    eng::Handle<eng::Object> amuzileeffect;
    int damageValue = 15;
    eng::Handle<eng::NavAgent> agent;

    static constexpr float kRunSpeed = 8.0f;
    static constexpr float kStoppingDistance = 8.0f;
    static constexpr int kContactDamage = 5;
    static constexpr const char* kRescueText = "Hey Osrin!...Thank you,You rescued me from the police!.";
    static constexpr const char* kRescueObjective = "Go House & Stolen ";

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    void TakeDamage(int amount);
    void FollowAndShootPlayer();
    void UpdateHealthUI();

private:
    void LookAtPlayer();
    void ShootAtPlayer();
    // A chaser stops and shoots in range, and follows beyond it.
    void chaseOrShoot(float distance);
    void MoveTowardsPlayer(float distance);
    void RotateTowardsPlayer();
    void StopAgent();
    void ResumeAgent();
    void Die();
    void CutScene();
    eng::Routine offcutscene();
    void onFootControls();
    float distanceToPlayer() const;
};

}  // namespace game
