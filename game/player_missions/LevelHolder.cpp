/*
 * Reads the stored level index at start, shows the matching level object, and on completion
 * advances and saves the index.
 */
#include "game/player_missions/LevelHolder.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"
#include "game/common/SceneObjects.h"

namespace game {

void LevelHolder::start() {
    currentLevelIndex = world().prefs().getInt(prefs::kCurrentLevelIndex, 0);
    ActivateLevel(currentLevelIndex);
}

void LevelHolder::ActivateLevel(int index) {
    // All levels are hidden before the index is checked, so an invalid index leaves none on
    // screen.
    for (auto& level : levels)
        hide(level);
    if (!valid(index)) {
        world().log().info("All levels completed or invalid index.");
        return;
    }
    show(levels[index]);
}

void LevelHolder::CompleteCurrentLevel() {
    if (valid(currentLevelIndex)) hide(levels[currentLevelIndex]);
    currentLevelIndex = addSaturated(currentLevelIndex, 1);
    eng::PrefStore& store = world().prefs();
    // The index is saved even when it passes the last level: with three levels, finishing index 2
    // stores 3, and the next start then shows no level.
    store.setInt(prefs::kCurrentLevelIndex, currentLevelIndex);
    store.save();
    if (currentLevelIndex < static_cast<int>(levels.size()))
        ActivateLevel(currentLevelIndex);
    else
        world().log().info("No more levels to play!");
}

void LevelHolder::ResetProgress() {
    world().prefs().deleteKey(prefs::kCurrentLevelIndex);
    world().log().info("Progress reset.");
}

}  // namespace game
