/*
 * Destroys the object that owns the component, not the player, when a player-tagged collider
 * enters its trigger.
 */
#include "game/world/props/callerDestroy.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Tags.h"

namespace game {

void callerDestroy::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag(tags::kPlayer)) world().destroy(&object());
}

}  // namespace game
