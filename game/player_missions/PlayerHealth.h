#pragma once
// The player's hit points and health bar, the red hit overlay, and the death sequence: a camera
// shake, the defeated panel, then the fail panel, which also stands the armed policeman down.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {
class Camera;
class Image;
class Object;
}  // namespace eng

namespace game {

class PlayerHealth : public eng::Component {
public:
    // The last one to start.
    static eng::Handle<PlayerHealth> Instance;

    int maxHealth = 100;
    int currentHealth = 100;  // within 0 .. max(maxHealth, 0)
    eng::Handle<eng::Image> healthBarImage;
    bool isDead = false;
    eng::Handle<eng::Object> fireScreen;
    eng::Handle<eng::Object> aigrad;
    eng::Handle<eng::Camera> cam;
    float duration = 0.1f;    // seconds of the death shake
    float magnitude = 0.09f;  // largest offset of the shake on x and y
    glm::vec3 originalPos{0.0f};

    static constexpr float kOverlaySeconds = 0.4f;
    static constexpr float kDieDelay = 1.2f;
    static constexpr float kDefeatedDelay = 0.8f;
    static constexpr float kFailDelay = 3.6f;

    void start() override;
    void onDisable() override;

    void TakeDamage(int amount);
    void UpdateHealthUI();
    void offscreen();
    void Die();
    void defected();
    void fail();
    eng::Routine Shake();

    // currentHealth / maxHealth, and 0 without a positive maxHealth.
    float fill() const;

private:
    int shake_ = 0;  // the death shake on the camera's shaker
};

}  // namespace game
