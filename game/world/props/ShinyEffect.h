#pragma once
// Pulses the smoothness of its renderer's own material: a triangle wave from 0 up to 1 and back over
// 4 s of game time, written with the specular colour each frame.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Renderer;
}

namespace game {

class ShinyEffect : public eng::Component {
public:
    float shininess = 0.8f;
    glm::vec4 shinyColor{1.0f};
    eng::Handle<eng::Renderer> objectMaterial;  // the renderer whose own material is written

    void start() override;
    void update() override;

    // The smoothness at a game time.
    static float shininessAt(float gameTime);

private:
    void write();
};

}  // namespace game
