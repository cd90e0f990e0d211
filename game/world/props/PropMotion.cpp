/*
 * Applies the two rotation steps, each leaving the transform untouched when its vector normalises
 * to zero and so gives no direction to work with.
 */
#include "game/world/props/PropMotion.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

void spinLocal(eng::Transform& t, glm::vec3 localAxis, float degrees) {
    const glm::vec3 axis = eng::safeNormalize(localAxis);
    if (axis == glm::vec3(0.0f)) return;
    // Multiplying on the right makes the turn happen in the object's own space; normalising keeps
    // rounding errors from building up over many frames.
    t.setLocalRotation(glm::normalize(t.localRotation() * glm::angleAxis(glm::radians(degrees), axis)));
}

void turnToward(eng::Transform& t, glm::vec3 direction, float amount) {
    const glm::vec3 d = eng::safeNormalize(direction);
    if (d == glm::vec3(0.0f)) return;
    t.setRotation(eng::slerp(t.rotation(), eng::lookRotation(d), amount));
}

}  // namespace game
