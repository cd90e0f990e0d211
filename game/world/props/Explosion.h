#pragma once
// A box that bursts into cubes on the crowbar: it hides, a cube of cubesInRow³ pieces with bodies
// takes its place, and an explosion pushes every body in range. The pieces stay until the scene
// unloads; the box bursts once.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class Collider;
}

namespace game {

class Explosion : public eng::Component {
public:
    float cubeSize = 0.2f;
    int cubesInRow = 5;
    float explosionForce = 50.0f;
    float explosionRadius = 4.0f;
    float explosionUpward = 0.4f;
    // run time: half the burst's edge, on every axis
    float cubesPivotDistance = 0.0f;
    glm::vec3 cubesPivot{0.0f};

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void explode();

private:
    void createPiece(int x, int y, int z);
};

}  // namespace game
