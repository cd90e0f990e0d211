/*
 * Runs pushed tasks one at a time on a single thread, with one mutex guarding the queue and the
 * busy and stop flags.
 */
#include "engine/services/WorkerThread.h"

namespace eng {

WorkerThread::WorkerThread() : thread_([this] { run(); }) {}

// A task already running is finished before join returns.
WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::push(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerThread::waitIdle() {
    if (onThisThread()) return;  // a task waiting for itself would never finish
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (queue_.empty() && !busy_); });
}

void WorkerThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        auto task = std::move(queue_.front());
        queue_.pop_front();
        // Set before unlocking: the queue may now be empty while the task still runs, and waitIdle
        // must not return yet.
        busy_ = true;
        // Tasks run unlocked, so they can push more work without deadlock.
        lock.unlock();
        try {
            task();
        } catch (...) {
            // a throwing callback must not take the thread down; later tasks still run
            ++failed_;
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace eng
