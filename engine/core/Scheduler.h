#pragma once
// Routines and delayed calls by name, resumed in step 4 of the frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {

class World;

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    void stopAllOnObject(const Object& object);  // deactivation or destruction
    bool running(RoutineId id) const;
    std::size_t routineCount() const;

    // Delayed calls: target times t + k * rate; same-frame calls run in due order, then schedule order.
    void invoke(Component& owner, std::string_view method, float seconds, float rate);
    void cancel(const Component& owner, std::string_view method);
    void cancelAll(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view method) const;
    bool isInvoking(const Component& owner) const;
    std::size_t pendingCalls() const { return calls_.size(); }

    void runDelayedCalls();
    void resumeRoutines();

private:
    struct Entry {
        RoutineId id;
        Routine::Handle h;
        Handle<Component> owner;
        RoutineId parent;  // waiting on this one finishing
        uint64_t lastFrame = 0;
        int64_t dueUs = 0;
        bool stopped = false;
        bool done = false;
        bool running = false;
    };
    struct Call {
        Handle<Component> owner;
        std::string method;
        int64_t baseUs = 0;
        int64_t rateUs = 0;  // 0 = once
        int64_t k = 0;
        uint64_t seq = 0;
        bool cancelled = false;
        int64_t due() const { return baseUs + k * rateUs; }
    };
    void step(Entry& e);
    void prepareWait(Entry& e);
    bool ready(Entry& e) const;
    Entry* find(RoutineId id);
    const Entry* find(RoutineId id) const;
    void reap();

    World& world_;
    std::vector<Entry> routines_;
    std::vector<Call> calls_;
    uint64_t nextRoutine_ = 1;
    uint64_t nextSeq_ = 1;
    int depth_ = 0;
};

}  // namespace eng
