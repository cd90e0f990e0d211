/*
 * Looks up the world's services system and logs the bare name there.
 */
#include "game/common/Analytics.h"

#include "engine/services/ServicesSystem.h"

namespace game {

void sendEvent(eng::World& world, const std::string& name) {
    world.system<eng::ServicesSystem>().analytics().logEvent(name);
}

}  // namespace game
