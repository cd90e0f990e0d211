#pragma once
// Holds a navigation agent with its own rotation updating switched off; no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class NavAgent;
class Object;
}  // namespace eng

namespace game {

class AINav : public eng::Component {
public:
    eng::Handle<eng::NavAgent> agent;  // its own, taken at start
    eng::Handle<eng::Object> player;
    float detectionRange = 5.0f;
    float rotationSpeed = 2.0f;

    void start() override;
};

}  // namespace game
