#pragma once
// Motion steps the props share: spinning about a local axis and turning toward a direction.
#include <glm/glm.hpp>

namespace eng {
class Transform;
}

namespace game {

// Turns t about `localAxis` (taken in its own space) by `degrees`; a zero axis keeps the rotation.
void spinLocal(eng::Transform& t, glm::vec3 localAxis, float degrees);

// Turns t's rotation toward the look rotation along `direction` by the slerp factor `amount`
// (clamped to 0..1); a zero direction keeps the rotation.
void turnToward(eng::Transform& t, glm::vec3 direction, float amount);

}  // namespace game
