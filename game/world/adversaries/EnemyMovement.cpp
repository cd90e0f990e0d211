#include "game/world/adversaries/EnemyMovement.h"

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

void EnemyMovement::update() {
    eng::Object* target = player.get();
    if (!target) return;
    if (glm::distance(transform().position(), target->transform().position()) <= spawnRadius)
        MoveTowardsPlayer();
}

void EnemyMovement::MoveTowardsPlayer() {
    eng::Object* target = player.get();
    if (!target) return;
    eng::Transform& own = transform();
    own.setPosition(eng::moveTowards(own.position(), target->transform().position(),
                                     moveSpeed * world().time().deltaTime()));
}

}  // namespace game
