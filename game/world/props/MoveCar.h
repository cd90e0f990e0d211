#pragma once
// A path follower: drives through its points in order at speed units a second, turning toward the
// next one, and stops for good at the last.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class MoveCar : public eng::Component {
public:
    static constexpr float kArrival = 0.1f;  // nearer than this, a point is reached

    std::vector<eng::Handle<eng::Object>> points;
    float speed = 5.0f;
    float rotationSpeed = 5.0f;
    // run time
    int currentPointIndex = 0;
    bool isMoving = true;

    void update() override;
};

}  // namespace game
