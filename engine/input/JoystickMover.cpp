/*
 * Turns the named stick's axes into a horizontal velocity each update and hands it to the
 * character controller or, failing that, to the transform.
 */
#include "engine/input/JoystickMover.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/CharacterController.h"

namespace eng {

void JoystickMover::update() {
    glm::vec2 axes = world().system<TouchInput>().joystick(joystickName);
    const Transform& t = transform();
    glm::vec3 f = t.forward(), r = t.right();
    // Dropping y before normalizing keeps a pitched object at full pace: axes (0, 0.5) with speed
    // 5 give 2.5 m/s.
    glm::vec3 dir =
        safeNormalize(glm::vec3(r.x, 0, r.z)) * axes.x + safeNormalize(glm::vec3(f.x, 0, f.z)) * axes.y;
    glm::vec3 velocity = dir * speed;
    // simpleMove is called even at zero velocity, so gravity goes on while the stick rests.
    if (auto* cc = object().get<CharacterController>(); cc && cc->enabled())
        cc->simpleMove(velocity);
    else if (velocity != glm::vec3(0.0f))
        transform().translate(velocity * world().time().deltaTime());
}

}  // namespace eng
