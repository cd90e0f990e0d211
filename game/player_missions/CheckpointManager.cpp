/*
 * Moves a mission through its list by one index. Reports, including the one made by
 * OnCheckpointButtonPress, go through ReachCheckpoint, which accepts the entry at that index,
 * hides it, advances and has ActivateCheckpoint show the next. After the last entry the index
 * equals the list size, so hasCurrent turns false and later reports are refused.
 */
#include "game/player_missions/CheckpointManager.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/Counters.h"
#include "game/common/SceneObjects.h"

namespace game {

namespace {

// An empty name stands for a handle that no longer resolves, so the log lines work for a step that
// is gone.
std::string nameOf(const eng::Handle<eng::Object>& h) {
    eng::Object* o = h.get();
    return o ? o->name : std::string();
}

}  // namespace

bool CheckpointManager::hasCurrent() const {
    return currentCheckpointIndex >= 0 && currentCheckpointIndex < static_cast<int>(checkpoints.size());
}

void CheckpointManager::ReachCheckpoint(eng::Handle<eng::Object> checkpoint) {
    eng::Log& log = world().log();
    log.info("checkdd::" + eng::formatInt(currentCheckpointIndex));
    log.info("checkdd::" + nameOf(checkpoint));
    // Handles compare by identity, so the stored entry of a step that is gone still matches itself.
    if (!hasCurrent() || !(checkpoints[currentCheckpointIndex] == checkpoint)) {
        log.warning("Triggered checkpoint out of order: " + nameOf(checkpoint));
        return;
    }
    setShown(checkpoint, false);
    log.info("checkcurr::" + eng::formatInt(currentCheckpointIndex));
    log.info("checklength::" + eng::formatInt(static_cast<long long>(checkpoints.size())));
    currentCheckpointIndex = addSaturated(currentCheckpointIndex, 1);
    if (currentCheckpointIndex < static_cast<int>(checkpoints.size()))
        ActivateCheckpoint(currentCheckpointIndex);
    else
        log.info("All checkpoints reached!");
}

void CheckpointManager::ActivateCheckpoint(int index) {
    // The other steps are hidden before the range check, so an index outside the list leaves no
    // step shown.
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        if (static_cast<int>(i) != index) setShown(checkpoints[i], false);
    if (index < 0 || index >= static_cast<int>(checkpoints.size()))
        world().log().error("Checkpoint index out of range: " + eng::formatInt(index));
    else
        setShown(checkpoints[index], true);
    world().log().info("Activated checkpoint: " + eng::formatInt(index));
}

void CheckpointManager::OnCheckpointButtonPress() {
    if (hasCurrent()) ReachCheckpoint(checkpoints[currentCheckpointIndex]);
}

}  // namespace game
