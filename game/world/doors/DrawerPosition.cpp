#include "game/world/doors/DrawerPosition.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

bool DrawerPosition::moving() {
    if (isMoving && !world().scheduler().running(motion_)) isMoving = false;
    return isMoving;
}

void DrawerPosition::ToggleDoor() {
    if (moving()) return;
    const bool opening = require(door, "door").transform().localPosition().z == closePositionZ;
    require(doorAudio, "doorAudio").playOneShot(opening ? doorOpenSound : doorCloseSound);
    motion_ = startRoutine(SlideDrawer(opening ? openPositionZ : closePositionZ));
}

eng::Routine DrawerPosition::SlideDrawer(float targetZ) {
    isMoving = true;
    const glm::vec3 from = require(door, "door").transform().localPosition();
    const glm::vec3 to{from.x, from.y, targetZ};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += world().time().deltaTime();
        const float t = eng::clamp01(elapsed / duration);
        require(door, "door").transform().setLocalPosition(eng::lerp(from, to, t));
        co_await eng::nextFrame();
    }
    require(door, "door").transform().setLocalPosition(to);
    isMoving = false;
}

}  // namespace game
