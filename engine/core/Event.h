#pragma once
// The engine's one multicast event: the world's scene-loaded event, the UI's listeners added in
// code, clip ends and the service stand-ins' callbacks all use it.
//
// Sending (raise) calls the receivers on the calling thread, in subscription order, outside the
// event's lock. While a send is under way:
//   - a receiver added during the send is not called in that send (it hears the next one);
//   - a receiver removed during the send (by a handler or another thread) before its turn is not
//     called afterwards in that send;
//   - a receiver bound to an owner component is skipped once the owner is dead, and dropped;
//   - the event itself may be destroyed inside a handler: the send stops there, safely;
//   - raiseFrom(sender, ...) also stops once the sender component dies, and runs each receiver in
//     the world's guard, so a failing handler never stops the next.
// Subscribe, unsubscribe and raise are safe from any thread. Owner-bound subscriptions read handles,
// so events that have them are sent on the main thread only. A handler still running on another
// thread may finish after unsubscribe returns.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

using EventId = uint64_t;  // 0 is never a live subscription

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    ~Event() { close(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // With an owner, the subscription ends when the owner dies. An owner that is already dead (say,
    // destroyed in its own creation) is not taken: the result is then 0.
    EventId subscribe(Handler handler, Handle<Component> owner = {}) {
        const bool owned = owner.id().generation != 0;
        if (owned && !owner.get()) return 0;
        std::lock_guard lock(state_->mutex);
        auto entry = std::make_shared<Entry>(++state_->lastId, owner, owned, std::move(handler));
        state_->entries.push_back(entry);
        return entry->id;
    }

    // False when the id is not (or no longer) subscribed.
    bool unsubscribe(EventId id) {
        std::lock_guard lock(state_->mutex);
        auto& entries = state_->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->live = false;
            entries.erase(it);
            return true;
        }
        return false;
    }

    void clear() {
        std::lock_guard lock(state_->mutex);
        for (auto& entry : state_->entries)
            entry->live = false;
        state_->entries.clear();
    }

    std::size_t size() const {
        std::lock_guard lock(state_->mutex);
        return state_->entries.size();
    }
    bool empty() const { return size() == 0; }

    void raise(Args... args) const {
        send(
            [](auto&& call) {
                call();
                return true;
            },
            args...);
    }

    // As raise, each receiver through run(call), which calls it (in a guard, say) and says whether the
    // send goes on.
    template <class Run>
    void raiseWith(Run&& run, Args... args) const {
        send(run, args...);
    }

    // For an event held by a component: each receiver runs in the world's guard under `what`; the send
    // stops once the sender dies.
    template <class Sender>
    void raiseFrom(Sender& sender, std::string_view what, Args... args) const {
        send(
            [&](auto&& call) {
                if (!sender.alive()) return false;
                sender.world().guard(&sender, what, call);
                return true;
            },
            args...);
    }

private:
    struct Entry {
        Entry(EventId i, Handle<Component> o, bool own, Handler h)
            : id(i), owner(o), owned(own), handler(std::move(h)) {}
        EventId id;
        Handle<Component> owner;
        bool owned;
        Handler handler;
        std::atomic<bool> live{true};
    };
    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
        EventId lastId = 0;
        std::atomic<bool> closed{false};
    };

    void close() {
        clear();
        state_->closed = true;
    }

    // `run(call)` runs one receiver and says whether the send goes on. Only locals are touched once a
    // handler has run, so the event may die inside one.
    template <class Run>
    void send(Run&& run, Args&... args) const {
        const std::shared_ptr<State> state = state_;
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(state->mutex);
            snapshot = state->entries;
        }
        bool ownerDied = false;
        for (const auto& entry : snapshot) {
            if (state->closed) return;
            if (!entry->live) continue;
            if (entry->owned && !entry->owner.get()) {
                ownerDied = true;
                continue;
            }
            if (!run([&] { entry->handler(args...); })) return;
        }
        if (!ownerDied || state->closed) return;
        std::lock_guard lock(state->mutex);
        std::erase_if(state->entries, [](const auto& e) {
            if (!e->owned || e->owner.get()) return false;
            e->live = false;
            return true;
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace eng
