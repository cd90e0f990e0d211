#include "game/front_end/progression/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

namespace {
constexpr float kStep = 0.01f;
}

SpinWheel::SpinWheel(int slots) : degrees(360.0f / static_cast<float>(slots)), numberOfRewards(slots) {}

void SpinWheel::AddCallback(std::function<void(int)> callback) {
    reward.push_back(std::move(callback));
}

int SpinWheel::slotAt(float zDegrees, int slots) {
    const float angle = eng::repeat(zDegrees, 360.0f);
    // an angle a hair below 360 can round to 360: the last slot, never one past it
    const int whole = static_cast<int>(std::floor(angle / 360.0f * static_cast<float>(slots)));
    return std::clamp(whole, 0, slots - 1) + 1;
}

eng::Routine SpinWheel::StartNewRun() {
    eng::Object& wheel = *go.get();
    const float run = wheel.world().random().range(minTime, maxTime);
    float remaining = run;
    float passed = 0.0f;
    do {
        co_await eng::seconds(kStep);
        remaining -= kStep;
        passed += kStep;
        const float step =
            remaining > timeToSlow ? speed * passed / (run - timeToSlow) : speed * remaining / timeToSlow;
        eng::Transform& t = wheel.transform();
        const glm::vec3 e = t.localEulerAngles();
        t.setLocalEulerAngles({e.x, e.y, e.z + step});
    } while (remaining > 0.0f);
    const int slot = slotAt(wheel.transform().eulerAngles().z, numberOfRewards);
    for (const auto& callback : reward)
        callback(slot);
}

}  // namespace game
