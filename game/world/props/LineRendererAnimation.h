#pragma once
// Scrolls the main texture of its object's line renderer, so the route line seems to flow.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class LineRenderer;
}

namespace game {

class LineRendererAnimation : public eng::Component {
public:
    eng::Handle<eng::LineRenderer> lineRenderer;  // its object's own, found at start
    float animationSpeed = 0.5f;                  // texture units a second
    glm::vec2 currentOffset{0.0f};

    void start() override;
    void update() override;
};

}  // namespace game
