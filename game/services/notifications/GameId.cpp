/*
 * Logs the identifier at awake and stores it in the preferences, replacing any earlier value.
 */
#include "game/services/notifications/GameId.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"

namespace game {

void GameId::awake() {
    world().log().info(gameid);
    world().prefs().setString("GameId", gameid);
}

}  // namespace game
