/*
 * Turns the first overlap with an object tagged as player or car into one ReachCheckpoint call on
 * the manager.
 */
#include "game/player_missions/Checkpoint.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/player_missions/CheckpointManager.h"

namespace game {

void Checkpoint::report(eng::Object& other) {
    isTrigger = true;
    world().log().info("Trigger entered: " + other.name);
    require(manager, "manager").ReachCheckpoint(object().handle());
}

void Checkpoint::onTriggerEnter(eng::Collider& other) {
    eng::Object& o = other.object();
    if (o.compareTag(tags::kPlayer) && !isTrigger) report(o);
    // A match above has already set isTrigger, so this second test cannot report the same touch
    // again.
    if (o.compareTag(tags::kCar) && !isTrigger) {
        world().log().info("dkd");
        report(o);
    }
}

}  // namespace game
