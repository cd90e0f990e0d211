#pragma once
// The loot tally of the heist, reached through its static instance: it adds the price of every
// picked loot item and, once the total reaches the target, unlocks the fence door, shows the escape
// text and the waypoint canvases.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace game {

class Item;

class ItemPickUp : public eng::Component {
public:
    static eng::Handle<ItemPickUp> instance;

    int32_t totalPrice = 0;
    int32_t levelCompletionPrice = 2500;
    eng::Handle<eng::Text> priceText;
    eng::Handle<eng::Text> levelCompletPrice;
    eng::Handle<eng::Text> AddedPrice;
    eng::Handle<eng::Object> coinsattarction;
    eng::Handle<eng::Object> LockLevel;
    eng::Handle<eng::Object> UnlockLockLevel;
    eng::Handle<eng::Object> fenceDoor;
    bool isfencedoor = false;
    eng::Handle<eng::Object> escapetext;
    eng::Handle<eng::Object> leveltextcoins;
    eng::Handle<eng::Object> waypointcanvas;
    eng::Handle<eng::Object> waypointcanvas1;

    void start() override;

    void PickupItem(const Item& item);
    void UpdateUI();
    void AfetrLevelcash();
};

}  // namespace game
