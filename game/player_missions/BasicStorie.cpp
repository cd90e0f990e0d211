/*
 * Walks a list of step objects by one index: start shows the entry at that index, and a report of
 * the current entry hides it, moves the index on and shows the next.
 */
#include "game/player_missions/BasicStorie.h"

#include "engine/core/World.h"
#include "game/common/Counters.h"
#include "game/common/SceneObjects.h"

namespace game {

void BasicStorie::start() {
    ActivateCheckpoint(currentCheckpointIndex);
}

void BasicStorie::ActivateCheckpoint(int index) {
    if (index < 0 || index >= static_cast<int>(checkpoints.size())) return;
    show(checkpoints[index]);
}

void BasicStorie::ReachCheckpoint(eng::Handle<eng::Object> checkpoint) {
    int count = static_cast<int>(checkpoints.size());
    if (currentCheckpointIndex < 0 || currentCheckpointIndex >= count) return;
    // A report of another entry is dropped without a log line, so the index moves one step at a
    // time.
    if (!(checkpoints[currentCheckpointIndex] == checkpoint)) return;
    hide(checkpoint);
    currentCheckpointIndex = addSaturated(currentCheckpointIndex, 1);
    if (currentCheckpointIndex < count)
        ActivateCheckpoint(currentCheckpointIndex);
    else
        world().log().info("All checkpoints reached!");
}

}  // namespace game
