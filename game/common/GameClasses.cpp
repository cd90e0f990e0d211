#include "game/common/GameClasses.h"

#include "game/player_missions/PlayerMissionsClasses.h"
#include "game/world/WorldClasses.h"

void registerGameClasses(eng::Registry& registry) {
    registerPlayerMissionsClasses(registry);
    registerWorldClasses(registry);
}
