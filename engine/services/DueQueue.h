#pragma once
// Actions due at a time in microseconds, run by runDue(now) in due order, then scheduling order.
// An action may schedule more; those already due run in the same pass. No clock is read here.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class DueQueue {
public:
    void at(int64_t dueMicros, std::function<void()> action);
    void runDue(int64_t nowMicros);
    std::size_t pending() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        int64_t due;
        uint64_t seq;
        std::function<void()> action;
    };
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 0;
};

}  // namespace eng
