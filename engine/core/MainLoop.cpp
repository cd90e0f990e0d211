/*
 * Gathers posted tasks under a mutex and runs them batch by batch in posting order.
 */
#include "engine/core/MainLoop.h"

namespace eng {

void MainLoop::post(Task task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
}

std::size_t MainLoop::drain(const std::function<void(const Task&)>& guard) {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // The lock is already released here, so a task may post again without deadlocking.
    for (auto& task : batch) {
        if (guard)
            guard(task);
        else
            task();
    }
    return batch.size();
}

std::size_t MainLoop::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace eng
