/*
 * Turns a lid between two yaw angles, reading its present yaw to decide whether to open or close.
 * ToggleDoor plays the sound and starts RotateDoor, which turns from the current pose, so a
 * half-open lid still takes the full duration to close.
 */
#include "game/world/doors/OpenableObject.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/world/doors/DoorMotion.h"

namespace game {

bool OpenableObject::moving() {
    if (isMoving && !world().scheduler().running(motion_)) isMoving = false;
    return isMoving;
}

bool OpenableObject::isClosed() const {
    const float yaw = require(door, "door").transform().localEulerAngles().y;
    // The difference is taken around the circle: a yaw of 359.995 against a closed angle of 0 is
    // 0.005 degrees off and counts as closed.
    return std::fabs(eng::deltaAngle(yaw, closeAngle)) <= kAngleTolerance;
}

void OpenableObject::ToggleDoor() {
    if (moving()) {
        world().log().info("Door is already moving!");
        return;
    }
    const bool opening = isClosed();
    require(doorAudio, "doorAudio").playOneShot(opening ? doorOpenSound : doorCloseSound);
    isMoving = true;
    motion_ = startRoutine(RotateDoor(opening ? openAngle : closeAngle));
}

eng::Routine OpenableObject::RotateDoor(float targetAngle) {
    isMoving = true;
    const glm::quat from = require(door, "door").transform().localRotation();
    // The target has zero local pitch and roll, so any tilt the part had is turned away by the
    // end.
    const glm::quat to = eng::eulerToQuat({0.0f, targetAngle, 0.0f});
    const auto apply = [&](float t, bool end) {
        require(door, "door").transform().setLocalRotation(end ? to : eng::slerp(from, to, t));
    };
    for (DoorMotion m(duration); m.step(world().time().deltaTime(), apply);)
        co_await eng::nextFrame();
    isMoving = false;
}

}  // namespace game
