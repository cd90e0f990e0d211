/*
 * Keeps the running value of picked loot and opens the way out once it reaches the target.
 * PickupItem updates the total and its texts, then compares it with levelCompletionPrice;
 * AfetrLevelcash mirrors the isfencedoor flag onto the two lock displays, at start and again on
 * reaching the target.
 */
#include "game/world/items/ItemPickUp.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/Analytics.h"
#include "game/common/Counters.h"
#include "game/common/Tags.h"
#include "game/world/items/Item.h"

namespace game {

namespace {
constexpr const char* kFirstLevelCompleted = "game_play_first_levelcompleted";
constexpr const char* kNoPriceText = "priceText is not assigned!";
constexpr float kCoinEffectSeconds = 2.0f;
}  // namespace

eng::Handle<ItemPickUp> ItemPickUp::instance;

void ItemPickUp::start() {
    instance = this;
    if (!priceText) world().log().error(kNoPriceText);
    require(levelCompletPrice, "levelCompletPrice").setText(eng::formatInt(levelCompletionPrice));
    AfetrLevelcash();
}

void ItemPickUp::AfetrLevelcash() {
    require(LockLevel, "LockLevel").setActive(!isfencedoor);
    require(UnlockLockLevel, "UnlockLockLevel").setActive(isfencedoor);
}

void ItemPickUp::PickupItem(const Item& item) {
    require(AddedPrice, "AddedPrice").setText(" + " + eng::formatInt(item.price));
    require(coinsattarction, "coinsattarction").setActive(true);
    // Saturation holds the total at the 32-bit maximum; a wrap to a negative value would drop it
    // below the target again.
    totalPrice = addSaturated(totalPrice, item.price);
    world().log().info("Item picked: " + item.itemName + " | Total Price: " + eng::formatInt(totalPrice));
    if (eng::Text* t = priceText.get())
        t->setText(eng::formatInt(totalPrice));
    else
        world().log().error(kNoPriceText);
    // With the default target of 2500, a total of 2000 plus an item of 600 gives 2600 and unlocks;
    // exactly 2500 unlocks too.
    if (totalPrice >= levelCompletionPrice) {
        isfencedoor = true;
        // The look ray offers a door button only on colliders with this tag, so the tag is what
        // makes the fence door usable.
        require(fenceDoor, "fenceDoor").tag = tags::kDoor;
        require(escapetext, "escapetext").setActive(true);
        require(leveltextcoins, "leveltextcoins").setActive(false);
        AfetrLevelcash();
        require(waypointcanvas, "waypointcanvas").setActive(true);
        require(waypointcanvas1, "waypointcanvas1").setActive(true);
        sendEvent(world(), kFirstLevelCompleted);
    } else {
        require(waypointcanvas, "waypointcanvas").setActive(false);
        require(waypointcanvas1, "waypointcanvas1").setActive(false);
    }
    invoke("UpdateUI", kCoinEffectSeconds);
}

void ItemPickUp::UpdateUI() {
    require(coinsattarction, "coinsattarction").setActive(false);
}

}  // namespace game
