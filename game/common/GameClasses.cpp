/*
 * Hands one registry to four folder-level functions in turn; a component folder added later needs
 * its own call here.
 */
#include "game/common/GameClasses.h"

#include "game/front_end/FrontEndClasses.h"
#include "game/player_missions/PlayerMissionsClasses.h"
#include "game/services/ServicesClasses.h"
#include "game/world/WorldClasses.h"

void registerGameClasses(eng::Registry& registry) {
    registerPlayerMissionsClasses(registry);
    registerWorldClasses(registry);
    registerFrontEndClasses(registry);
    registerServicesClasses(registry);
}
