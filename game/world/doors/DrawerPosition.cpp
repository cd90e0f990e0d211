/*
 * Slides a drawer between two local Z positions, choosing the direction from where it rests
 * instead of from a stored open flag. ToggleDoor plays the sound as the motion starts, then
 * SlideDrawer moves the part frame by frame.
 */
#include "game/world/doors/DrawerPosition.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/world/doors/DoorMotion.h"

namespace game {

bool DrawerPosition::moving() {
    if (isMoving && !world().scheduler().running(motion_)) isMoving = false;
    return isMoving;
}

void DrawerPosition::ToggleDoor() {
    if (moving()) return;
    // The exact comparison works because the last step stores targetZ itself, not a lerp result.
    // With closed Z 0, a drawer stopped at 2.3 closes.
    const bool opening = require(door, "door").transform().localPosition().z == closePositionZ;
    require(doorAudio, "doorAudio").playOneShot(opening ? doorOpenSound : doorCloseSound);
    motion_ = startRoutine(SlideDrawer(opening ? openPositionZ : closePositionZ));
}

eng::Routine DrawerPosition::SlideDrawer(float targetZ) {
    isMoving = true;
    const glm::vec3 from = require(door, "door").transform().localPosition();
    const glm::vec3 to{from.x, from.y, targetZ};
    const auto apply = [&](float t, bool end) {
        require(door, "door").transform().setLocalPosition(end ? to : eng::lerp(from, to, t));
    };
    for (DoorMotion m(duration); m.step(world().time().deltaTime(), apply);)
        co_await eng::nextFrame();
    isMoving = false;
}

}  // namespace game
