#pragma once
// The money wheel's model: a run turns `go` about its own z axis in 0.01 s steps, speeding up and
// then slowing down over 2 to 4 s of its own clock, and reports the slot under the needle (1 to
// numberOfRewards) to every callback.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Object;
}

namespace game {

class SpinWheel {
public:
    float degrees = 45.0f;
    int numberOfRewards = 8;
    float maxTime = 4.0f;
    float minTime = 2.0f;
    float timeToSlow = 1.0f;
    float speed = 20.0f;
    eng::Handle<eng::Object> go;
    std::vector<std::function<void(int)>> reward;

    explicit SpinWheel(int numberOfRewards);

    void AddCallback(std::function<void(int)> callback);
    eng::Routine StartNewRun();

    // The slot of a world z angle (any angle, read modulo 360): 1 to `slots`.
    static int slotAt(float zDegrees, int slots);
};

}  // namespace game
