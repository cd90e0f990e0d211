#pragma once
// One thread running queued tasks in order, as an SDK's own callback thread. Joined on destruction;
// tasks not yet started then are dropped.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void push(std::function<void()> task);
    // Blocks until every task pushed so far has run (a barrier, not a sleep).
    void waitIdle();
    std::thread::id id() const { return thread_.get_id(); }
    bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    // Tasks that ended with an exception (caught, so later tasks still run).
    int failedTasks() const { return failed_; }

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::atomic<int> failed_{0};
    std::thread thread_;  // last: starts after the members above exist
};

}  // namespace eng
