/*
 * Stores the picked goods as records in pick order, each under an id the item keeps to find its
 * record again.
 */
#include "game/world/items/StolenGoods.h"

#include <algorithm>

namespace game {

uint64_t StolenGoods::add(std::string itemName, int32_t price, std::string itemIcon) {
    // Clearing the bag leaves the counter alone, so an id from before a sale cannot match a newer
    // record.
    const uint64_t id = nextId_++;
    items_.push_back({id, std::move(itemName), price, std::move(itemIcon)});
    return id;
}

bool StolenGoods::contains(uint64_t id) const {
    return std::any_of(items_.begin(), items_.end(), [id](const StolenItem& i) { return i.id == id; });
}

int64_t StolenGoods::total() const {
    int64_t sum = 0;
    for (const StolenItem& i : items_)
        sum += i.price;
    return sum;
}

}  // namespace game
