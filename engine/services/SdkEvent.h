#pragma once
// A multicast event of a service stand-in: handlers run in subscription order. Subscribe and
// unsubscribe are safe from any thread; handlers run on the raising thread, outside the lock, so a
// handler may itself subscribe or unsubscribe. A handler added during a raise first hears the next
// raise; one removed during a raise, before its turn, is skipped. A handler still running on another
// thread may finish after unsubscribe returns.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

using SdkToken = uint64_t;  // 0 is never a live subscription

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    SdkEvent() = default;
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    SdkToken subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        auto entry = std::make_shared<Entry>(++lastToken_, std::move(handler));
        entries_.push_back(entry);
        return entry->token;
    }

    // False when the token is not (or no longer) subscribed.
    bool unsubscribe(SdkToken token) {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token != token) continue;
            (*it)->live = false;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void raise(Args... args) const {
        std::vector<std::shared_ptr<Entry>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = entries_;
        }
        for (const auto& entry : copy) {
            if (entry->live) entry->handler(args...);
        }
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }
    bool empty() const { return size() == 0; }

    void clear() {
        std::lock_guard lock(mutex_);
        for (auto& entry : entries_)
            entry->live = false;
        entries_.clear();
    }

private:
    struct Entry {
        Entry(SdkToken t, Handler h) : token(t), handler(std::move(h)) {}
        SdkToken token;
        Handler handler;
        std::atomic<bool> live{true};
    };
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    SdkToken lastToken_ = 0;
};

}  // namespace eng
