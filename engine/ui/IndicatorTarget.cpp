/*
 * Decides from a projected point whether the target is on screen; the screen's edges count as
 * inside, a distance of 0 does not.
 */
#include "engine/ui/IndicatorTarget.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void IndicatorTarget::project(glm::vec3 p, glm::vec2 screen) {
    onScreen_ = p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.x && p.y <= screen.y;
}

void IndicatorTarget::onEnable() {
    world().system<UiSystem>();
}

}  // namespace eng
