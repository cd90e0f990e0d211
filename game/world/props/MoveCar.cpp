/*
 * Steps the object toward the current point each frame and moves the index on once that point is
 * within kArrival. At the last point it clears isMoving, and later frames return early.
 */
#include "game/world/props/MoveCar.h"

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/world/props/PropMotion.h"

namespace game {

void MoveCar::update() {
    const int count = static_cast<int>(points.size());
    if (count == 0 || !isMoving) return;
    // The index can be set from outside, so it is brought into range before it is used: with 3
    // points, 7 becomes 2.
    currentPointIndex = eng::clamp(currentPointIndex, 0, count - 1);
    eng::Transform& self = transform();
    glm::vec3 target = require(points[currentPointIndex], "points").transform().position();
    if (glm::distance(self.position(), target) < kArrival) {
        if (currentPointIndex < count - 1) {
            currentPointIndex += 1;
            target = require(points[currentPointIndex], "points").transform().position();
        } else {
            isMoving = false;
        }
    }
    const float dt = world().time().deltaTime();
    // The arrival frame still moves, toward the new point or over what is left to the last one.
    self.setPosition(eng::moveTowards(self.position(), target, speed * dt));
    turnToward(self, target - self.position(), rotationSpeed * dt);
}

}  // namespace game
