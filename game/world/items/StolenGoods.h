#pragma once
// The stolen-goods bag: value records of what was picked, kept by the world for the whole run, so a
// reload of the gameplay scene keeps it. Only the sale empties it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace game {

struct StolenItem {
    uint64_t id = 0;  // never reused within a run
    std::string itemName;
    int32_t price = 0;
    std::string itemIcon;  // sprite name; empty when the item has none
};

class StolenGoods : public eng::System {
public:
    explicit StolenGoods(eng::World&) {}

    // The bag of `world`, created empty on first use.
    static StolenGoods& of(eng::World& world) { return world.system<StolenGoods>(); }

    // Appends a record and returns its new id.
    uint64_t add(std::string itemName, int32_t price, std::string itemIcon);
    bool contains(uint64_t id) const;
    void clear() { items_.clear(); }

    const std::vector<StolenItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    // Sum of every price, in 64 bits.
    int64_t total() const;

private:
    std::vector<StolenItem> items_;
    uint64_t nextId_ = 1;
};

}  // namespace game
