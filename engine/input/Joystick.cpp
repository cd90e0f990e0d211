/*
 * Answers from the stick state TouchInput keeps by name, so live components sharing a joystickName
 * read the same axes.
 */
#include "engine/input/Joystick.h"

#include "engine/input/TouchInput.h"

namespace eng {

glm::vec2 Joystick::axes() const {
    if (!isActiveAndEnabled()) return glm::vec2(0.0f);
    return world().system<TouchInput>().joystick(joystickName);
}

}  // namespace eng
