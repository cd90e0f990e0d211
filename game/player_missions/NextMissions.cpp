/*
 * Hands the end of the cut-scene to the registered player rig, which must exist by then.
 */
#include "game/player_missions/NextMissions.h"

#include "engine/core/World.h"
#include "game/player_missions/PlayerDetection.h"

namespace game {

void NextMissions::NextMissionFuncton() {
    world().log().info("Enter");
    require(PlayerDetection::instance, "PlayerDetection.instance").LevelTwoStarted();
}

}  // namespace game
