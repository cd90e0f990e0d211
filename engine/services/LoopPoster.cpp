/*
 * Wraps each task with a weak token that expires with the poster.
 */
#include "engine/services/LoopPoster.h"

namespace eng {

void LoopPoster::post(std::function<void()> task) {
    std::weak_ptr<bool> alive = alive_;
    loop_.post([alive, task = std::move(task)] {
        if (alive.lock()) task();
    });
}

}  // namespace eng
