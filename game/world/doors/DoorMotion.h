#pragma once
// The timing of a door, lid or drawer motion: `duration` seconds of scaled time, one step a frame.
// A routine drives it in place, so the motion ends on the same frame as a loop written out:
//
//     for (DoorMotion m(duration); m.step(world().time().deltaTime(), apply);)
//         co_await eng::nextFrame();
//
// While under way, each step adds the frame's delta and calls apply(t, false) with t the elapsed
// share of the duration, clamped to [0, 1]. The first step that finds the duration reached calls
// apply(1, true) for the end pose and returns false.
#include "engine/core/Math.h"

namespace game {

class DoorMotion {
public:
    explicit DoorMotion(float duration) : duration_(duration) {}

    template <class Apply>
    bool step(float deltaTime, Apply&& apply) {
        if (!(elapsed_ < duration_)) {
            apply(1.0f, true);
            return false;
        }
        elapsed_ += deltaTime;
        apply(eng::clamp01(elapsed_ / duration_), false);
        return true;
    }

private:
    float duration_;
    float elapsed_ = 0.0f;
};

}  // namespace game
