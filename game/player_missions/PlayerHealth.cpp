/*
 * Turns hits into health, an overlay and, at zero, a timed death. TakeDamage does the counting and
 * schedules the rest by name through invoke: offscreen clears the overlay, and Die starts the
 * shake and schedules defected and fail. start publishes Instance and fills the health before any
 * of this.
 */
#include "game/player_missions/PlayerHealth.h"

#include <algorithm>
#include <cstdint>

#include "engine/animation/TransformShake.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/common/SceneObjects.h"
#include "game/front_end/audio/SoundManager.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/world/adversaries/PolicemanAI.h"

namespace game {

eng::Handle<PlayerHealth> PlayerHealth::Instance;

void PlayerHealth::start() {
    Instance = this;
    currentHealth = std::max(maxHealth, 0);
    UpdateHealthUI();
}

float PlayerHealth::fill() const {
    if (maxHealth <= 0) return 0.0f;
    return static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
}

void PlayerHealth::UpdateHealthUI() {
    if (eng::Image* bar = healthBarImage.get()) bar->setFillAmount(fill());
}

void PlayerHealth::TakeDamage(int amount) {
    // The zero test covers the 1.2 s between the fatal hit and Die, when isDead is still false, so
    // further hits cannot schedule Die again.
    if (isDead || currentHealth == 0) return;
    const int64_t top = std::max(maxHealth, 0);
    // Worked in 64 bits so that no int amount can overflow: 30 - 50 becomes 0, and an amount of
    // -20 at 90 of 100 heals to 100.
    currentHealth = static_cast<int>(std::clamp<int64_t>(int64_t{currentHealth} - amount, 0, top));
    UpdateHealthUI();
    world().log().info("Player took damage: " + eng::formatInt(amount) +
                       ", current health: " + eng::formatInt(currentHealth));
    show(fireScreen);
    invoke("offscreen", kOverlaySeconds);
    if (currentHealth > 0) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayDeathSOund();
    invoke("Die", kDieDelay);
}

void PlayerHealth::offscreen() {
    hide(fireScreen);
}

void PlayerHealth::Die() {
    isDead = true;
    world().log().info("Player died.");
    startRoutine(Shake());
    // The panels follow at 3.6 s and 0.8 s, thus 4.8 s and 2.0 s after the fatal hit; fail hides
    // the earlier panel before showing its own.
    invoke("fail", kFailDelay);
    invoke("defected", kDefeatedDelay);
    hide(aigrad);
    hide(fireScreen);
}

void PlayerHealth::defected() {
    show(require(GamePlayManager::instance, "GamePlayManager.instance").defectedPanel);
}

void PlayerHealth::fail() {
    GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
    hide(hub.defectedPanel);
    show(hub.FailPanel);
    if (PolicemanAI* police = PolicemanAI::instance.get()) {
        hide(police->amuzileeffect);
        police->detectionRange = 0.0f;
    }
}

// The camera's shaker keeps its rest position while other shakes (a mine's) run too.
eng::Routine PlayerHealth::Shake() {
    eng::TransformShake& shaker = eng::TransformShake::on(require(cam, "cam").object());
    shake_ = shaker.restart(shake_, duration, magnitude);
    originalPos = shaker.restPosition();
    co_return;
}

// A shake cut short (the player hidden or destroyed mid-shake) leaves the camera where it was.
void PlayerHealth::onDisable() {
    if (eng::Camera* camera = cam.get()) eng::TransformShake::endOn(camera->object(), shake_);
    shake_ = 0;
}

}  // namespace game
