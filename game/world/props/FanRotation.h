#pragma once
// A fan turning at rotationSpeed degrees a second about its local Z axis, or its local Y with poofan.
#include "engine/core/Component.h"

namespace game {

class FanRotation : public eng::Component {
public:
    float rotationSpeed = 50.0f;
    bool poofan = false;

    void update() override;
};

}  // namespace game
