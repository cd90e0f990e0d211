#pragma once
// Turns the scene's skybox: its "_Rotation" grows by rotationSpeed degrees a second, unwrapped.
#include "engine/core/Component.h"

namespace game {

class SkyboxRotator : public eng::Component {
public:
    float rotationSpeed = 1.0f;

    void update() override;
};

}  // namespace game
