/*
 * Reacts to the player's entry by switching scene objects at once and leaving the damage to a
 * delayed call. The camera shake belongs to a shaker on the camera's object, and this mine keeps
 * only the id of its own shake. That id lets a new entry replace the earlier shake and lets
 * disabling end it.
 */
#include "game/world/adversaries/BombMines.h"

#include "engine/animation/TransformShake.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"
#include "game/player_missions/GamePlayManager.h"
#include "game/player_missions/PlayerHealth.h"

namespace game {

void BombMines::start() {
    if (!cam) cam = eng::Camera::main(world());
}

void BombMines::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(tags::kPlayer)) return;
    hide(require(GamePlayManager::instance, "GamePlayManager.instance").MainPlayerCanvas);
    hide(redzone);
    show(blast);
    show(smoke);
    invoke("healthh", kDamageDelay);
    world().prefs().setInt(prefs::kBeforeHouse, 0);
    ShakeCamera();
}

void BombMines::healthh() {
    require(PlayerHealth::Instance, "PlayerHealth.Instance").TakeDamage(kDamage);
}

void BombMines::ShakeCamera() {
    eng::TransformShake& shaker = eng::TransformShake::on(require(cam, "cam").object());
    // The old id goes in and the new one comes out; losing it would leave onDisable unable to end
    // this shake.
    shake_ = shaker.restart(shake_, duration, magnitude);
    originalPos = shaker.restPosition();
}

void BombMines::onDisable() {
    if (eng::Camera* camera = cam.get()) eng::TransformShake::endOn(camera->object(), shake_);
    shake_ = 0;
}

}  // namespace game
