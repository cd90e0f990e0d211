#pragma once
// A camera orbiting a target late in each frame: the orbit angle chases a target angle a step of
// rotationSpeed × frame time ahead, through a critically damped spring, at `distance` around and
// `height` above the target, looking at it. Without a target it stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class AutoRotateCamera : public eng::Component {
public:
    eng::Handle<eng::Object> target;
    float distance = 5.0f;
    float height = 2.0f;
    float rotationSpeed = 10.0f;
    float smoothTime = 0.3f;  // a time of 0 or less counts as the smallest the spring takes
    float currentAngle = 0.0f;
    float angleVelocity = 0.0f;

    void lateUpdate() override;
};

}  // namespace game
