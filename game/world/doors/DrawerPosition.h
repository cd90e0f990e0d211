#pragma once
// A drawer that slides along its local Z axis; the look ray offers its button on colliders tagged
// "DrwDorF". It opens when it rests at its closed Z and closes from anywhere else.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Object;
class AudioSource;
}  // namespace eng

namespace game {

class DrawerPosition : public eng::Component {
public:
    eng::Handle<eng::Object> door;  // the sliding part
    float openPositionZ = 5.0f;
    float closePositionZ = 0.0f;
    float duration = 1.0f;
    bool isMoving = false;
    eng::Handle<eng::AudioSource> doorAudio;
    std::string doorOpenSound;
    std::string doorCloseSound;

    // Opens when closed, closes when open; ignored while moving.
    void ToggleDoor();

private:
    eng::Routine SlideDrawer(float targetZ);
    bool moving();
    eng::RoutineId motion_;
};

}  // namespace game
