#include "game/player_missions/BasicStorie.h"

#include "engine/core/World.h"
#include "game/common/Counters.h"

namespace game {

void BasicStorie::start() {
    ActivateCheckpoint(currentCheckpointIndex);
}

void BasicStorie::ActivateCheckpoint(int index) {
    if (index < 0 || index >= static_cast<int>(checkpoints.size())) return;
    if (eng::Object* o = checkpoints[index].get()) o->setActive(true);
}

void BasicStorie::ReachCheckpoint(eng::Handle<eng::Object> checkpoint) {
    int count = static_cast<int>(checkpoints.size());
    if (currentCheckpointIndex < 0 || currentCheckpointIndex >= count) return;
    if (!(checkpoints[currentCheckpointIndex] == checkpoint)) return;
    if (eng::Object* o = checkpoint.get()) o->setActive(false);
    currentCheckpointIndex = addSaturated(currentCheckpointIndex, 1);
    if (currentCheckpointIndex < count)
        ActivateCheckpoint(currentCheckpointIndex);
    else
        world().log().info("All checkpoints reached!");
}

}  // namespace game
