#pragma once
// A land mine: each step of the player on it hides the on-foot HUD, shows the blast and smoke,
// shakes the camera, deals its damage a second later and records that the run restarts from the
// start. Nothing disarms it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Camera;
class Collider;
class Object;
}  // namespace eng

namespace game {

class BombMines : public eng::Component {
public:
    eng::Handle<eng::Camera> cam;  // empty: the main camera, taken at start
    eng::Handle<eng::Object> redzone;
    eng::Handle<eng::Object> blast;
    eng::Handle<eng::Object> smoke;
    float duration = 0.3f;   // seconds of the shake
    float magnitude = 0.2f;  // largest offset of the shake on x and y
    glm::vec3 originalPos{0.0f};

    static constexpr int kDamage = 100;
    static constexpr float kDamageDelay = 1.0f;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onDisable() override;

    void healthh();
    // Restarts this mine's shake; shakes of others on the same camera run on.
    void ShakeCamera();

private:
    int shake_ = 0;
};

}  // namespace game
