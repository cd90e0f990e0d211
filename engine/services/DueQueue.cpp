/*
 * Keeps entries unsorted and scans for the earliest due one each round, so whatever an action adds
 * joins the next scan.
 */
#include "engine/services/DueQueue.h"

#include <algorithm>

namespace eng {

void DueQueue::at(int64_t dueMicros, std::function<void()> action) {
    entries_.push_back({dueMicros, nextSeq_++, std::move(action)});
}

void DueQueue::runDue(int64_t nowMicros) {
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > nowMicros) continue;
            if (next == entries_.end() || it->due < next->due ||
                (it->due == next->due && it->seq < next->seq))
                next = it;
        }
        if (next == entries_.end()) return;
        // Taken out and erased before it runs, because the action may change entries_ and
        // invalidate the iterator.
        auto action = std::move(next->action);
        entries_.erase(next);
        action();
    }
}

}  // namespace eng
