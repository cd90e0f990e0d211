/*
 * Forwards to TouchInput by padName; setSwipe leaves writing swipeIn to that call instead of
 * setting it here.
 */
#include "engine/input/TouchPad.h"

#include "engine/input/TouchInput.h"

namespace eng {

void TouchPad::setSwipe(bool on) {
    world().system<TouchInput>().setSwipe(padName, on);
}

glm::vec2 TouchPad::lookDelta() const {
    if (!isActiveAndEnabled()) return glm::vec2(0.0f);
    return world().system<TouchInput>().lookDelta(padName);
}

}  // namespace eng
