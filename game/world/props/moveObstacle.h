#pragma once
// An obstacle turning about its local Y axis at speed degrees a second.
#include "engine/core/Component.h"

namespace game {

class moveObstacle : public eng::Component {
public:
    float speed = 5.0f;

    void update() override;
};

}  // namespace game
