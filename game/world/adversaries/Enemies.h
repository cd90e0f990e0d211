#pragma once
// A street enemy: wanders between sampled points of the navigation mesh, chases the player when
// near, plays its attack at close range, and loses health at each touch of a "Player" collider.
// Each death pays the player and drives the wave through the rig.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
class Collider;
class IndicatorTarget;
class NavAgent;
}  // namespace eng

namespace game {

class PlayerDetection;

class Enemies : public eng::Component {
public:
    // Deaths of enemies; the rig clears it when the gameplay scene starts.
    static int enemyCount;

    eng::Handle<PlayerDetection> player;
    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::NavAgent> agent;
    bool FollowPlayer = false;
    bool Isplaying = true;
    glm::vec3 runawayDestination{0.0f};
    float runawayDistance = 10.0f;
    float time = 0.0f;
    int currentHealth = 100;
    eng::Handle<eng::IndicatorTarget> target;
    float lookingSpeed = 2.0f;

    static constexpr float kChaseRange = 10.0f;
    static constexpr float kAttackRange = 5.0f;
    static constexpr float kArrivedDistance = 2.0f;
    static constexpr float kWanderSeconds = 35.0f;
    static constexpr float kWanderSpeed = 1.0f;
    static constexpr float kChaseSpeed = 2.5f;
    static constexpr float kLookSpeed = 2.0f;
    static constexpr int kContactDamage = 20;
    static constexpr int kWaveSize = 3;
    static constexpr int kDeathPay = 500;
    static constexpr float kRemoveSeconds = 3.0f;

    void start() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(eng::Collider& other) override;

    void Die();
    void TakeDamage(int damage);
    void Follow(bool special);
    void StartFollow();
    void SetGrannyState(bool en);
    void Direction_Manager(glm::vec3 whereTolook);
    void MovingtheObjectRandomly();
    bool isDead() const { return dead_; }

private:
    void StartFollowPlayer();
    void StopFollowPlayer();
    void AttackPlayer();
    void LookPlayer(glm::vec3 point, float speed);
    float distanceToPlayer() const;
    bool dead_ = false;
};

}  // namespace game
