/*
 * Adds the pad's look delta for the frame to local Euler angles, yaw first and then clamped pitch.
 */
#include "engine/input/TouchPadLook.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"

namespace eng {

void TouchPadLook::update() {
    glm::vec2 d = world().system<TouchInput>().lookDelta(padName);
    if (d == glm::vec2(0.0f)) return;
    Transform& self = transform();
    if (d.x != 0.0f) {
        glm::vec3 e = self.localEulerAngles();
        self.setLocalEulerAngles({e.x, e.y + d.x * sensitivity, e.z});
    }
    if (d.y != 0.0f) {
        Object* target = pitchTarget.get();
        Transform& t = target ? target->transform() : self;
        // Read after the yaw write, because t may be the same transform and its new y must be
        // kept.
        glm::vec3 e = t.localEulerAngles();
        // The limits need a signed angle: 350 counts as -10, and a d.y of 10 at sensitivity 0.2
        // makes it -12.
        float pitch =
            deltaAngle(0.0f, e.x) - (invertY ? -d.y : d.y) * sensitivity;  // positive pitch looks down
        t.setLocalEulerAngles({clamp(pitch, minPitch, maxPitch), e.y, e.z});
    }
}

}  // namespace eng
