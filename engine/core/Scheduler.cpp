/*
 * Runs coroutines and delayed method calls on behalf of components, timed by the world's clock. A
 * routine takes its first step inside start(), and resumeRoutines() steps it again once ready()
 * finds its wait over; delayed calls go from invoke() to runDelayedCalls(). Stopping and
 * cancelling only set flags, and entries are erased at the end of a pass, so running code can stop
 * or cancel its own work. Both lists may grow while that code runs, so entries are looked up again
 * by id or index.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

// A running coroutine is skipped because destroying one that is not suspended is undefined
// behaviour.
Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e.h && !e.running) e.h.destroy();
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.alive() || !owner.object().activeInHierarchy()) {
        world_.log().error("Coroutine couldn't be started because the game object '" + owner.object().name +
                           "' is inactive!");
        return {};
    }
    Entry e;
    e.id = {nextRoutine_++};
    // From here the scheduler owns the coroutine frame; reap() or the destructor destroys it.
    e.h = routine.release();
    e.owner = owner.componentHandle();
    e.lastFrame = world_.time().frame;
    routines_.push_back(e);
    RoutineId id = routines_.back().id;
    // Runs up to the first suspension before start() returns, so the returned id may belong to a
    // routine that has already finished.
    step(routines_.back().id == id ? routines_.back() : *find(id));
    return id;
}

Scheduler::Entry* Scheduler::find(RoutineId id) {
    for (auto& e : routines_)
        if (e.id == id) return &e;
    return nullptr;
}
const Scheduler::Entry* Scheduler::find(RoutineId id) const {
    for (auto& e : routines_)
        if (e.id == id) return &e;
    return nullptr;
}

// Runs one step of a routine. Entries may be appended while it runs, so it works on the id.
void Scheduler::step(Entry& entry) {
    RoutineId id = entry.id;
    Routine::Handle h = entry.h;
    Component* owner = entry.owner.get();
    // Together with depth_, this keeps reap() from destroying the frame if the routine calls back
    // into the scheduler.
    entry.running = true;
    entry.lastFrame = world_.time().frame;
    ++depth_;
    world_.guard(owner, "routine", [&] { h.resume(); });
    --depth_;
    // The entry parameter may dangle if the list grew during the resume. The promise lives in the
    // coroutine frame, so references to it are unaffected.
    Entry* e = find(id);
    e->running = false;
    auto& p = h.promise();
    // The stored exception is rethrown inside guard so that it is handled against the owner; the
    // routine then counts as done.
    if (p.error) {
        std::exception_ptr err = p.error;
        p.error = nullptr;
        world_.guard(owner, "routine", [&] { std::rethrow_exception(err); });
        e->done = true;
    } else if (h.done()) {
        e->done = true;
    }
    if (e->done || e->stopped) {
        e->done = true;
        return;
    }
    // Waits count from the frame that ran the step: at 2,000,000 us scaled, a 0.5 s wait is due at
    // 2,500,000 and ends on the first pass at or after that.
    prepareWait(*e);
    if (p.wait.kind == RoutineWait::Kind::Child && p.child) {
        std::unique_ptr<Routine> child = std::move(p.child);
        Component* o = e->owner.get();
        RoutineId cid = o ? start(*o, std::move(*child)) : RoutineId{};
        e = find(id);
        // Despite its name, parent holds the id of the child this entry waits for.
        e->parent = cid;
    }
}

void Scheduler::prepareWait(Entry& e) {
    auto& w = e.h.promise().wait;
    const Time& t = world_.time();
    if (w.kind == RoutineWait::Kind::Scaled)
        e.dueUs = t.scaledUs + toMicros(w.seconds);
    else if (w.kind == RoutineWait::Kind::Real)
        e.dueUs = t.realUs + toMicros(w.seconds);
}

bool Scheduler::ready(Entry& e) const {
    const Time& t = world_.time();
    // At most one step per frame, even for a wait of zero seconds.
    if (e.lastFrame == t.frame) return false;
    auto& w = e.h.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Scaled:
            return t.scaledUs >= e.dueUs;
        case RoutineWait::Kind::Real:
            return t.realUs >= e.dueUs;
        case RoutineWait::Kind::Until: {
            bool r = false;
            world_.guard(e.owner.get(), "routine wait", [&] { r = w.predicate && w.predicate(); });
            return r;
        }
        case RoutineWait::Kind::While: {
            // Starting from true means a predicate that fails to give a result keeps the routine
            // waiting. An empty predicate gives false, which ends a While wait.
            bool r = true;
            world_.guard(e.owner.get(), "routine wait", [&] { r = w.predicate && w.predicate(); });
            return !r;
        }
        case RoutineWait::Kind::Child: {
            const Entry* c = find(e.parent);
            // A missing child counts as finished. The child sits later in the list than its
            // waiter, so if it ends in frame 10 it is reaped in that pass and the waiter resumes
            // in frame 11.
            return !c || c->done;
        }
    }
    return true;
}

void Scheduler::resumeRoutines() {
    // routines started during this pass already ran their first step
    std::vector<RoutineId> ids;
    ids.reserve(routines_.size());
    for (auto& e : routines_)
        ids.push_back(e.id);
    for (RoutineId id : ids) {
        Entry* e = find(id);
        if (!e || e->done || e->stopped) continue;
        Component* owner = e->owner.get();
        // Deactivating the object ends the routine for good; activating it again does not resume
        // it.
        if (!owner || !owner->object().activeInHierarchy()) {
            e->stopped = true;
            continue;
        }
        if (!ready(*e)) continue;
        // The wait predicate may have started routines or stopped this one.
        e = find(id);
        if (!e || e->done || e->stopped) continue;
        step(*e);
    }
    reap();
}

void Scheduler::reap() {
    if (depth_ > 0) return;
    for (auto& e : routines_)
        if ((e.done || e.stopped) && !e.running && e.h) {
            e.h.destroy();
            e.h = {};
        }
    std::erase_if(routines_, [](const Entry& e) { return !e.h; });
}

void Scheduler::stop(RoutineId id) {
    // A child that the routine waits for is not stopped with it.
    if (Entry* e = find(id)) e->stopped = true;
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner.id() == owner.componentHandle().id()) e.stopped = true;
}

void Scheduler::stopAllOnObject(const Object& object) {
    for (auto& e : routines_) {
        Component* c = e.owner.get();
        // Routines whose owner no longer exists are stopped too, whichever object they belonged
        // to.
        if (!c || &c->object() == &object) e.stopped = true;
    }
}

bool Scheduler::running(RoutineId id) const {
    const Entry* e = find(id);
    return e && !e->done && !e->stopped;
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const Entry& e) { return !e.done && !e.stopped; }));
}

void Scheduler::invoke(Component& owner, std::string_view method, float seconds, float rate) {
    const ClassInfo* info = world_.registry().infoOf(owner);
    if (!info || !info->method(method)) {
        world_.log().error("Trying to Invoke method: " + owner.className() + "." + std::string(method) +
                           " couldn't be called.");
        return;
    }
    Call c;
    c.owner = owner.componentHandle();
    c.method = std::string(method);
    c.baseUs = world_.time().scaledUs + toMicros(std::max(0.0f, seconds));
    // A rateUs of 0 means a single call, so a tiny positive rate is raised to 1 us to stay
    // repeating.
    c.rateUs = rate > 0 ? std::max<int64_t>(1, toMicros(rate)) : 0;
    c.seq = nextSeq_++;
    calls_.push_back(std::move(c));
}

void Scheduler::cancel(const Component& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner.id() == owner.componentHandle().id() && c.method == method) c.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner.id() == owner.componentHandle().id()) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.id() == owner.componentHandle().id() && c.method == method;
    });
}

bool Scheduler::isInvoking(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.id() == owner.componentHandle().id();
    });
}

void Scheduler::runDelayedCalls() {
    const int64_t now = world_.time().scaledUs;
    // the due calls that exist now; calls scheduled while these run are appended and wait for a later pass
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due() <= now) due.push_back(i);
    if (!due.empty()) {
        std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
            const Call &x = calls_[a], &y = calls_[b];
            return x.due() != y.due() ? x.due() < y.due() : x.seq < y.seq;
        });
        // Indices stay correct here because new calls are appended and cancelled ones stay in
        // place until the loop ends.
        for (std::size_t i : due) {
            Call& c = calls_[i];
            if (c.cancelled) continue;
            Component* owner = c.owner.get();
            if (!owner) {
                c.cancelled = true;
                continue;
            }
            // Updated before the call, so the method can invoke itself again or cancel its
            // repetition, and c is not touched after calls_ may have moved. A late repeating call
            // still runs once per pass.
            if (c.rateUs > 0)
                ++c.k;  // next target time without drift
            else
                c.cancelled = true;
            std::string method = c.method;  // calls_ may grow while it runs
            world_.guard(owner, method, [&] { world_.registry().call(*owner, method, std::monostate{}); });
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner.get(); });
}

}  // namespace eng
