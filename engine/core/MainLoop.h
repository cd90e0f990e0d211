#pragma once
// The main-loop dispatcher: any thread may post; the frame drains the queue first, in order.
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class MainLoop {
public:
    using Task = std::function<void()>;

    MainLoop() : mainThread_(std::this_thread::get_id()) {}

    void post(Task task);
    // Runs what was posted before the call; a task posted while draining waits for the next drain.
    // `guard` wraps each task (fault isolation); may be empty.
    std::size_t drain(const std::function<void(const Task&)>& guard = {});
    std::size_t pending() const;

    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void adoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

private:
    mutable std::mutex mutex_;
    std::vector<Task> queue_;
    std::thread::id mainThread_;
};

}  // namespace eng
