#include "engine/core/Handle.h"

namespace eng {

SlotId SlotTable::add(void* target, bool isObject) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.generation = s.generation + 1;
    if (s.generation == 0) s.generation = 1;
    s.target = target;
    s.isObject = isObject;
    s.alive = true;
    ++live_;
    return {index, s.generation};
}

void SlotTable::kill(SlotId id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (!s.alive || s.generation != id.generation) return;
    s.alive = false;
    s.target = nullptr;
    free_.push_back(id.index);
    --live_;
}

void* SlotTable::get(SlotId id, bool wantObject) const {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (!s.alive || s.generation != id.generation || s.isObject != wantObject) return nullptr;
    return s.target;
}

}  // namespace eng
