#pragma once
// A stealable object. The pick flies it into the player's hand in 0.5 s and reports its mission step;
// when the flight ends the item joins the stolen-goods bag (as a value record) and is hidden.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/items/StolenGoods.h"

namespace eng {
class Object;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

class CheckpointManager;

class Item : public eng::Component {
public:
    static constexpr float kFlightSeconds = 0.5f;

    std::string itemName;
    int32_t price = 0;
    std::string itemIcon;   // sprite name, may be empty
    bool ispickup = false;  // counts as loot
    bool isaxe = false;
    bool IsFactoryBox = false;
    bool IsCar = false;
    eng::Handle<eng::Object> particles;
    eng::Handle<CheckpointManager> manager;
    eng::Handle<eng::Rigidbody> rb;  // taken when the component first starts

    // The stolen-goods bag of the run; it outlives reloads of the gameplay scene.
    static StolenGoods& pickedItems(eng::World& world) { return StolenGoods::of(world); }

    void start() override;

    // The pick: the item flies to the pose `parent` has now. Returns false, and nothing happens, while
    // the component is not enabled or has not started yet, or when the object has no rigid body.
    bool PikBox(eng::Transform& parent);
    // Between PikBox and the end of the flight.
    bool isFlying() const { return flying_; }
    // The record of this item in the bag; 0 before its first flight ended.
    uint64_t bagEntry() const { return bagEntry_; }

private:
    void landed();
    bool flying_ = false;
    uint64_t bagEntry_ = 0;
};

}  // namespace game
