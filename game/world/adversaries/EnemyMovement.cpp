#include "game/world/adversaries/EnemyMovement.h"

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"

namespace game {

void EnemyMovement::start() {
    agent_ = object().get<eng::NavAgent>();
}

void EnemyMovement::update() {
    eng::Object* target = player.get();
    if (!target) return;
    if (glm::distance(transform().position(), target->transform().position()) <= spawnRadius)
        MoveTowardsPlayer();
}

void EnemyMovement::MoveTowardsPlayer() {
    eng::Object* target = player.get();
    if (!target) return;
    const glm::vec3 goal = target->transform().position();
    // the agent alone moves an enemy on the mesh: a second mover would pull it off its path
    if (eng::NavAgent* a = agent_.get(); a && a->isActiveAndEnabled() && a->isOnNavMesh()) {
        a->speed = moveSpeed;
        a->setDestination(goal);
        return;
    }
    eng::Transform& own = transform();
    own.setPosition(eng::moveTowards(own.position(), goal, moveSpeed * world().time().deltaTime()));
}

}  // namespace game
