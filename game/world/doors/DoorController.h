#pragma once
// A hinged door that turns about its local vertical axis; the look ray offers its button on colliders
// tagged "Door". It can be locked (then it only shows the lock text), be the room door (its first
// toggle runs the key-camera shot and writes "beforeHouse") or the fence door (the end of its first
// motion completes the theft step).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Object;
class AudioSource;
class Text;
}  // namespace eng

namespace game {

class DoorController : public eng::Component {
public:
    eng::Handle<eng::Object> door;  // the hinged part
    float openAngle = 90.0f;
    float closeAngle = 0.0f;
    float duration = 1.0f;
    bool isOpen = false;  // the next motion closes when set
    bool isMoving = false;
    eng::Handle<eng::AudioSource> doorAudio;
    std::string doorOpenSound;
    std::string doorCloseSound;
    bool islock = false;
    bool isroomdoor = false;
    bool isfencedoor = false;
    eng::Handle<eng::Text> LockText;
    eng::Handle<eng::Object> AnimatekeyCam;
    eng::Handle<eng::Object> mainmeuncanvas;
    eng::Handle<eng::Object> playermain;
    eng::Handle<eng::Object> alarms;

    // Opens when closed, closes when open; ignored while moving.
    void ToggleDoor();
    void islockdoor();
    void fun_animkey_cam();
    void offcam();
    void islockis();

private:
    eng::Routine RotateDoor(float targetAngle, bool opening);
    void motionEnded(bool opening);
    // A motion cut short by deactivation leaves isMoving set; it does not block the door.
    bool moving();
    eng::RoutineId motion_;
};

}  // namespace game
