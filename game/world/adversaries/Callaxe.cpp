/*
 * Reacts only to a collider tagged as the player, showing the panel before it has its own object
 * destroyed.
 */
#include "game/world/adversaries/Callaxe.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneObjects.h"
#include "game/common/Tags.h"

namespace game {

void Callaxe::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(tags::kPlayer)) return;
    show(Hitspanel);
    world().destroy(&object());
}

}  // namespace game
