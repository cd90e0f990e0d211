/*
 * Picks the local axis afresh each frame and scales the turn by frame time, so the rate doesn't
 * depend on the frame rate.
 */
#include "game/world/props/FanRotation.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/world/props/PropMotion.h"

namespace game {

void FanRotation::update() {
    const glm::vec3 axis = poofan ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    spinLocal(transform(), axis, rotationSpeed * world().time().deltaTime());
}

}  // namespace game
