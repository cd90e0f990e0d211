/*
 * Hands out slot ids and resolves them, reusing freed slots under a new generation so that ids
 * from an earlier use stop matching.
 */
#include "engine/core/Handle.h"

#include <atomic>

#include "engine/log/Assert.h"

namespace eng {

SlotTable::SlotTable() {
    static std::atomic<uint64_t> tables{0};
    // The first table's serial is 1 << 32, so its first generation is 0x100000001 and never the
    // reserved 0.
    serial_ = (tables.fetch_add(1) + 1) << 32;
}

SlotId SlotTable::add(void* target, bool isObject) {
    ENG_ASSERT(std::this_thread::get_id() == owner_, "handle table changed off the main thread");
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    // The cast drops the table number and keeps the reuse count, which skips 0 when it wraps.
    uint32_t count = static_cast<uint32_t>(s.generation) + 1;
    if (count == 0) count = 1;
    s.generation = serial_ | count;
    s.target = target;
    s.isObject = isObject;
    s.alive = true;
    ++live_;
    return {index, s.generation};
}

void SlotTable::kill(SlotId id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    // A stale or repeated kill does nothing, so a slot cannot enter the free list twice.
    if (!s.alive || s.generation != id.generation) return;
    ENG_ASSERT(live_ > 0 && s.target != nullptr, "handle table");
    s.alive = false;
    s.target = nullptr;
    free_.push_back(id.index);
    --live_;
}

void* SlotTable::get(SlotId id, bool wantObject) const {
    ENG_ASSERT(std::this_thread::get_id() == owner_,
               "handle resolved off the main thread; post the work to the main loop instead");
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (!s.alive || s.generation != id.generation || s.isObject != wantObject) return nullptr;
    return s.target;
}

}  // namespace eng
