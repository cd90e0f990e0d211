/*
 * Deactivates the crowbar on each entry by a collider with the player tag, and logs either the
 * hiding or a warning that the handle gave no object.
 */
#include "game/world/props/ItemHolder.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace game {

void ItemHolder::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag(playerTag)) return;
    if (eng::Object* c = crowbar.get()) {
        c->setActive(false);
        world().log().info("Crowbar has been turned off.");
    } else {
        world().log().warning("Crowbar reference is not set in ItemHolder script.");
    }
}

}  // namespace game
