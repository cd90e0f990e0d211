#pragma once
// Posts tasks to a main loop on behalf of an owner; tasks still queued when the poster is destroyed
// are dropped when drained. Post from any thread; destroy on the thread that drains.
#include <functional>
#include <memory>

#include "engine/core/MainLoop.h"

namespace eng {

class LoopPoster {
public:
    explicit LoopPoster(MainLoop& loop) : loop_(loop), alive_(std::make_shared<bool>(true)) {}
    LoopPoster(const LoopPoster&) = delete;
    LoopPoster& operator=(const LoopPoster&) = delete;

    void post(std::function<void()> task);
    MainLoop& loop() const { return loop_; }

private:
    MainLoop& loop_;
    std::shared_ptr<bool> alive_;
};

}  // namespace eng
