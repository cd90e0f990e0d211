#include "game/player_missions/LevelHolder.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/common/Counters.h"
#include "game/common/PrefKeys.h"

namespace game {

void LevelHolder::start() {
    currentLevelIndex = world().prefs().getInt(prefs::kCurrentLevelIndex, 0);
    ActivateLevel(currentLevelIndex);
}

void LevelHolder::ActivateLevel(int index) {
    for (auto& level : levels)
        if (eng::Object* o = level.get()) o->setActive(false);
    if (!valid(index)) {
        world().log().info("All levels completed or invalid index.");
        return;
    }
    if (eng::Object* o = levels[index].get()) o->setActive(true);
}

void LevelHolder::CompleteCurrentLevel() {
    if (valid(currentLevelIndex))
        if (eng::Object* o = levels[currentLevelIndex].get()) o->setActive(false);
    currentLevelIndex = addSaturated(currentLevelIndex, 1);
    eng::PrefStore& store = world().prefs();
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
