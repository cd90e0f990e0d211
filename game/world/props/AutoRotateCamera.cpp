/*
 * Moves a camera around its target by easing the orbit angle first, then placing and aiming the
 * camera from it.
 */
#include "game/world/props/AutoRotateCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

void AutoRotateCamera::lateUpdate() {
    eng::Object* centre = target.get();
    if (!centre) return;
    const float dt = world().time().deltaTime();
    const float ahead = currentAngle + rotationSpeed * dt;
    // Takes the shorter way round: a step of 270 degrees becomes -90.
    const float goal = currentAngle + eng::deltaAngle(currentAngle, ahead);
    currentAngle = eng::smoothDamp(currentAngle, goal, angleVelocity, smoothTime, dt);
    const glm::vec3 focus = centre->transform().position();
    const glm::quat turn = glm::angleAxis(glm::radians(currentAngle), glm::vec3(0, 1, 0));
    // With the defaults, an angle of 90 puts the camera at (-5, 2, 0) from the target.
    transform().setPosition(focus + turn * glm::vec3(0, 0, -distance) + glm::vec3(0, height, 0));
    transform().lookAt(focus);
}

}  // namespace game
