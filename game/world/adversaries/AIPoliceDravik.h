#pragma once
// A melee police chaser on the navigation mesh: within its chase range it runs to the player;
// within strike range it stops, faces the player and strikes, at most once a cooldown. Each strike
// clears the player's dead flag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
class NavAgent;
class Object;
}  // namespace eng

namespace game {

class AIPoliceDravik : public eng::Component {
public:
    eng::Handle<eng::Object> player;  // empty: the object tagged "Player"
    float detectionRange = 10.0f;
    float attackRange = 2.0f;
    float moveSpeed = 3.5f;
    int attackDamage = 10;
    float attackCooldown = 1.5f;
    float lastAttackTime = 0.0f;              // game time of the last strike
    eng::Handle<eng::NavAgent> navMeshAgent;  // its own, taken at start
    eng::Handle<eng::Animator> animator;
    std::string RUNNING_PARAM = "Running";
    std::string IDLE_PARAM = "Idle";
    std::string ATTACK_PARAM = "Attack";
    bool isAttacking = false;
    bool isRunning = false;
    bool isIdle = false;

    static constexpr float kResetAttackSeconds = 1.5f;

    void start() override;
    void update() override;

    void ResetAttack();

private:
    void StopMoving();
    void MoveTowardsPlayer();
    void AttackPlayer();
};

}  // namespace game
