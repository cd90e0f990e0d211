#pragma once
// Moves its object straight toward the player while the player is within the radius, on top of
// whatever else moves it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class EnemyMovement : public eng::Component {
public:
    eng::Handle<eng::Object> player;
    float moveSpeed = 2.0f;
    float spawnRadius = 10.0f;

    void update() override;
    void MoveTowardsPlayer();
};

}  // namespace game
