#pragma once
// A ping-pong mover between two end points at moveSpeed units a second, turning toward the end of
// its leg. End points that coincide (a journey length of 0) keep it at the start.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class MoveObject : public eng::Component {
public:
    eng::Handle<eng::Object> startPosition;
    eng::Handle<eng::Object> endPosition;
    float moveSpeed = 2.0f;
    // run time
    float journeyLength = 0.0f;
    float startTime = 0.0f;  // game time of the leg's start
    bool movingToEnd = true;

    void start() override;
    void update() override;
};

}  // namespace game
