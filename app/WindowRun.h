#pragma once
// The game in a window: the same driver, state and frame order as headless, with the window drawing
// after each frame and feeding the keyboard and mouse in as the touch controls.
#include "app/CommandLine.h"

namespace play {

// Runs as Driver::run does, in a window; 2 when no window can be opened or the build has none.
int runInWindow(const Options& options);

}  // namespace play
