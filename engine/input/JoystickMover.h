#pragma once
// Walks its object with a touch-kit joystick each update: x moves along the object's flat right,
// y along its flat forward, at `speed` m/s for a full stick. With a CharacterController on the object
// it moves through simpleMove (collisions and gravity); otherwise the transform is moved directly.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class JoystickMover : public Component {
public:
    std::string joystickName;  // empty: the default joystick
    float speed = 5.0f;

    void update() override;
};

}  // namespace eng
