#pragma once
// A lid or cabinet door that turns about its local vertical axis; the look ray offers its button on
// colliders tagged "DrwDor". It opens when it rests at its closed yaw (within a small tolerance) and
// closes from anywhere else.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Object;
class AudioSource;
}  // namespace eng

namespace game {

class OpenableObject : public eng::Component {
public:
    eng::Handle<eng::Object> door;  // the turning part
    float openAngle = 90.0f;
    float closeAngle = 0.0f;
    float duration = 1.0f;
    bool isMoving = false;
    eng::Handle<eng::AudioSource> doorAudio;
    std::string doorOpenSound;
    std::string doorCloseSound;

    // Degrees within which the lid's yaw counts as its closed angle.
    static constexpr float kAngleTolerance = 0.01f;

    // Opens when closed, closes when open; ignored while moving.
    void ToggleDoor();
    bool isClosed() const;

private:
    eng::Routine RotateDoor(float targetAngle);
    bool moving();
    eng::RoutineId motion_;
};

}  // namespace game
