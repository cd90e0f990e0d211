/*
 * Lets a collider tagged as the player trigger a swap of visible scene objects and the write of a
 * preference, while colliders with other tags leave the scene untouched.
 */
#include "game/player_missions/endpoint.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"
#include "game/player_missions/GamePlayManager.h"

namespace game {

void endpoint::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(tags::kPlayer)) return;
    hide(require(GamePlayManager::instance, "GamePlayManager.instance").MainPlayerCanvas);
    hide(dangerarea);
    hide(graudwithoutGunAi);
    show(graudGunAi);
    world().prefs().setInt(prefs::kBeforeHouse, 0);
}

}  // namespace game
