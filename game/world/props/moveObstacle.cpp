/*
 * Turns the obstacle through spinLocal, with speed scaled by frame time so that the rate doesn't
 * depend on the frame rate.
 */
#include "game/world/props/moveObstacle.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/world/props/PropMotion.h"

namespace game {

void moveObstacle::update() {
    spinLocal(transform(), glm::vec3(0, 1, 0), speed * world().time().deltaTime());
}

}  // namespace game
