#pragma once
// Moves its object toward the player while the player is within the radius. An object whose agent
// stands on the navigation mesh walks there along the mesh, its agent heading for the player at
// moveSpeed; otherwise the transform moves straight toward the player.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class NavAgent;
class Object;
}  // namespace eng

namespace game {

class EnemyMovement : public eng::Component {
public:
    eng::Handle<eng::Object> player;
    float moveSpeed = 2.0f;
    float spawnRadius = 10.0f;

    void start() override;
    void update() override;
    void MoveTowardsPlayer();

private:
    eng::Handle<eng::NavAgent> agent_;
};

}  // namespace game
