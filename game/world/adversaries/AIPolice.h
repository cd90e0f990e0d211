#pragma once
// A police chaser on the navigation mesh: within its chase range it runs to the player; within hit
// range it only logs the hit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Animator;
class NavAgent;
class Object;
}  // namespace eng

namespace game {

class AIPolice : public eng::Component {
public:
    eng::Handle<eng::Object> player;
    float detectionRange = 10.0f;
    float attackRange = 2.0f;
    float speed = 3.5f;
    eng::Handle<eng::Animator> anim;
    eng::Handle<eng::NavAgent> agent;  // its own, taken at start

    static constexpr const char* kHitLog = "Player has been hit by the police!";

    void start() override;
    void update() override;
};

}  // namespace game
