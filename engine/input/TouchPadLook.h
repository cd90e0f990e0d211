#pragma once
// Looks around with a touch-kit touch pad each update: the delta's x turns the object about the
// world up (yaw, degrees = x * sensitivity), its y tilts `pitchTarget` (a camera; the object itself
// when none) about its local right, dragging up looking up, kept within [minPitch, maxPitch].
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class TouchPadLook : public Component {
public:
    std::string padName = "TouchPad";
    float sensitivity = 0.2f;
    Handle<Object> pitchTarget;
    float minPitch = -80.0f;
    float maxPitch = 80.0f;
    bool invertY = false;

    void update() override;
};

}  // namespace eng
