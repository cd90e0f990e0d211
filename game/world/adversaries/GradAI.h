#pragma once
// A stationary armed guard: while the player is in range (and, if asked, in clear sight) it turns
// toward the player, aims and fires on a timer. Shots always hit the player's health and hide the
// on-foot HUD. Its navigation agent, if any, is held stopped.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
class NavAgent;
class Object;
}  // namespace eng

namespace game {

class GradAI : public eng::Component {
public:
    eng::Handle<eng::Object> player;  // empty: the object tagged "Player"
    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::NavAgent> agent;  // empty: the guard's own
    float detectionRange = 20.0f;
    bool useLineOfSight = false;
    int losBlockers = 0;    // layer mask of what blocks the sight line
    float fireRate = 1.5f;  // shots per second; none at 0 or below
    int damagePerShot = 15;
    float aimTurnSpeed = 10.0f;
    eng::Handle<eng::Object> muzzle;  // eye point of the sight line
    float fireTimer = 0.0f;

    static constexpr float kEyeHeight = 1.7f;
    static constexpr float kTargetHeight = 1.6f;

    void awake() override;
    void update() override;

    bool HasLineOfSight() const;
    void FaceTarget();
    void FireOnce();
};

}  // namespace game
