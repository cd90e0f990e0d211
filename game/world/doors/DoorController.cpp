/*
 * Turns a hinged door between two yaw angles and runs the side effects tied to it. ToggleDoor
 * either shows the lock text for a moment or starts RotateDoor, whose end hands over to
 * motionEnded for the sound and, on the fence door, the mission progress. Delayed calls go by
 * method name, so islockdoor and offcam must keep matching their invoke strings.
 */
#include "game/world/doors/DoorController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/common/PrefKeys.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerDetection.h"
#include "game/world/doors/DoorMotion.h"

namespace game {

namespace {
constexpr float kLockTextSeconds = 1.2f;
constexpr float kKeyCamSeconds = 1.2f;
}  // namespace

bool DoorController::moving() {
    // A set flag counts only while the scheduler still runs the last motion; a stale one is
    // cleared here.
    if (isMoving && !world().scheduler().running(motion_)) isMoving = false;
    return isMoving;
}

void DoorController::ToggleDoor() {
    if (islock) {
        require(LockText, "LockText").object().setActive(true);
        invoke("islockdoor", kLockTextSeconds);
    } else {
        // Returning here also leaves the room-door step below for a later toggle.
        if (moving()) return;
        const bool opening = !isOpen;
        // Flipped before the motion starts, so after a motion cut short the next toggle still goes
        // the other way.
        isOpen = !isOpen;
        motion_ = startRoutine(RotateDoor(opening ? openAngle : closeAngle, opening));
    }
    if (isroomdoor) {
        require(mainmeuncanvas, "mainmeuncanvas").setActive(false);
        fun_animkey_cam();
        isroomdoor = false;
    }
}

eng::Routine DoorController::RotateDoor(float targetAngle, bool opening) {
    isMoving = true;
    const glm::quat from = require(door, "door").transform().localRotation();
    const glm::quat to = eng::eulerToQuat({0.0f, targetAngle, 0.0f});
    const auto apply = [&](float t, bool end) {
        require(door, "door").transform().setLocalRotation(end ? to : eng::slerp(from, to, t));
    };
    // With duration 1 and frames of 0.4 s, t runs 0.4, 0.8, 1, and the fourth step sets the exact
    // end pose. A duration of 0 sets it at once, without waiting a frame.
    for (DoorMotion m(duration); m.step(world().time().deltaTime(), apply);)
        co_await eng::nextFrame();
    isMoving = false;
    motionEnded(opening);
}

void DoorController::motionEnded(bool opening) {
    require(doorAudio, "doorAudio").playOneShot(opening ? doorOpenSound : doorCloseSound);
    if (!isfencedoor) return;
    require(PlayerDetection::instance, "PlayerDetection.instance").missioncompletd();
    isfencedoor = false;
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    require(hub.leveltext, "leveltext").setText("Go & Drive Truck");
    require(alarms, "alarms").setActive(false);
}

void DoorController::islockdoor() {
    require(LockText, "LockText").object().setActive(false);
}

void DoorController::fun_animkey_cam() {
    require(AnimatekeyCam, "AnimatekeyCam").setActive(true);
    require(playermain, "playermain").setActive(false);
    invoke("offcam", kKeyCamSeconds);
    world().prefs().setInt(prefs::kBeforeHouse, 1);
}

// Also brings back the canvas, which ToggleDoor hid rather than fun_animkey_cam.
void DoorController::offcam() {
    require(AnimatekeyCam, "AnimatekeyCam").setActive(false);
    require(mainmeuncanvas, "mainmeuncanvas").setActive(true);
    require(playermain, "playermain").setActive(true);
}

void DoorController::islockis() {
    islock = false;
    world().log().error("iislock!");
}

}  // namespace game
