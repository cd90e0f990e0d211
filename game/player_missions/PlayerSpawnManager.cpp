/*
 * Moves its object to the spawn point for the level in the preferences, and advances that stored
 * level on request.
 */
#include "game/player_missions/PlayerSpawnManager.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"

namespace game {

eng::Handle<PlayerSpawnManager> PlayerSpawnManager::instance;

void PlayerSpawnManager::start() {
    instance = this;
    level = world().prefs().getInt(prefs::kLevel, 1);
    // With three spawn points, level 3 uses entry 2, while 0 or 4 leaves the object where it was.
    if (level < 1 || level > static_cast<int>(spawnPoints.size())) return;
    if (eng::Object* point = spawnPoints[level - 1].get())
        transform().setPosition(point->transform().position());
}

void PlayerSpawnManager::LoadNextLevel() {
    level = addSaturated(level, 1);
    world().prefs().setInt(prefs::kLevel, level);
}

}  // namespace game
