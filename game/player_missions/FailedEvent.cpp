/*
 * On the first enable, picks the restart button from the kBeforeHouse preference and sends the
 * failure event; the same-position choice also hides two of the hub's objects.
 */
#include "game/player_missions/FailedEvent.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Analytics.h"
#include "game/common/Events.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"
#include "game/player_missions/GamePlayManager.h"

namespace game {

void FailedEvent::onEnable() {
    if (shown_) return;
    shown_ = true;
    if (world().prefs().getInt(prefs::kBeforeHouse) != 0) {
        show(restartBTnSamePos);
        GamePlayManager& hub = require(GamePlayManager::instance, "GamePlayManager.instance");
        // The hub's restart_btn_click shows this object again when the player revives.
        hide(hub.disableCamera);
        hide(hub.aiploiceman);
    } else {
        show(restartbtnstart);
    }
    sendEvent(world(), events::kGamePlayFailed);
}

}  // namespace game
