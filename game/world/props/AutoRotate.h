#pragma once
// Turns its object about rotationAxis (in its own space) at rotationSpeed degrees a second; a zero
// axis keeps it still.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class AutoRotate : public eng::Component {
public:
    glm::vec3 rotationAxis{0.0f, 1.0f, 0.0f};
    float rotationSpeed = 20.0f;

    void update() override;
};

}  // namespace game
