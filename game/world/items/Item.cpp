/*
 * Takes an item out of the world and into the stolen-goods bag. PikBox freezes the body and starts
 * the flight, reporting the checkpoint at once; landed runs when the move ends, records the item
 * and hides it.
 */
#include "game/world/items/Item.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/player_missions/CheckpointManager.h"
#include "game/world/items/SalePanelManager.h"

namespace game {

void Item::start() {
    rb = object().get<eng::Rigidbody>();
    if (eng::Rigidbody* body = rb.get()) body->setUseGravity(false);
}

bool Item::PikBox(eng::Transform& parent) {
    eng::Rigidbody* body = rb.get();
    if (!enabled() || !body) {
        world().log().info("Item " + object().name + " cannot be picked: not enabled or no rigid body");
        return false;
    }
    flying_ = true;
    transform().setParent(nullptr, true);
    body->setUseGravity(false);
    // Physics must let go of the body, or gravity and contacts would pull against the tween that
    // moves it.
    body->setKinematic(true);
    body->setConstraints(eng::RigidbodyConstraints::FreezeAll);
    eng::tweenMove(world(), transform(), parent.position(), kFlightSeconds)
        .setEase(eng::Ease::InOutSine)
        .onComplete([this] { landed(); }, this);
    eng::tweenRotate(world(), transform(), parent.rotation(), kFlightSeconds);
    require(manager, "manager").ReachCheckpoint(object().handle());
    return true;
}

void Item::landed() {
    flying_ = false;
    StolenGoods& bag = pickedItems(world());
    // Bag ids start at 1, so the initial 0 never matches and the first landing adds a record. A
    // later landing adds another only if a sale has emptied the bag since.
    if (!bag.contains(bagEntry_)) bagEntry_ = bag.add(itemName, price, itemIcon);
    if (SalePanelManager* sale = SalePanelManager::instance.get()) sale->PopulateSaleItems();
    if (eng::Object* p = particles.get()) p->setActive(true);
    object().setActive(false);
}

}  // namespace game
