/*
 * Runs a driver with a window attached through two hooks. One stamps the clock before a frame; the
 * other adds the time since then and presents the world with a status text. Both capture this
 * function's locals by reference, so those must live until driver.run() returns.
 */
#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/KeyBindings.h"
#include "app/PlayDriver.h"
#include "engine/platform/Platform.h"
#include "engine/window/Window.h"

namespace play {

int runInWindow(const Options& options) {
    Driver driver(options);
    eng::World& world = driver.world();
    eng::Window window;
    eng::WindowOptions wo;
    wo.bindings = keyBindings();
    std::string why;
    if (!window.open(wo, why)) {
        std::cerr << "nightthief: --window: " << why << "\n";
        return 2;
    }
    // the world's own frame, timed apart from the drawing
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart;
    double worldSeconds = 0;
    long frames = 0;
    driver.addPreFrameHook([&frameStart](int64_t) { frameStart = Clock::now(); });
    driver.addFrameHook([&] {
        // Read before present(), so drawing stays out of the mean: 0.5 s over 100 frames shows
        // 5.00 ms.
        worldSeconds += std::chrono::duration<double>(Clock::now() - frameStart).count();
        ++frames;
        char figures[64];
        std::snprintf(figures, sizeof figures, "world frame %.2f ms (mean)",
                      worldSeconds * 1000.0 / static_cast<double>(frames));
        std::string status = figures;
        if (!driver.playingStep().empty()) status += "\n" + driver.playingStep();
        if (!window.present(world, status)) world.platform().quit();
    });
    int status = driver.run();
    // Needs the window still open, and turns only a 0 into 1: a failure status from the driver is
    // kept.
    if (!options.screenshot.empty() && !window.screenshot(world, options.screenshot, why)) {
        std::cerr << "nightthief: " << why << "\n";
        if (status == 0) status = 1;
    }
    // A run may end before its first frame, and the mean divides by frames.
    if (frames > 0)
        std::fprintf(stderr, "window: %ld frames; the world's frame %.2f ms, drawing %.2f ms (means)%s\n",
                     frames, worldSeconds * 1000.0 / static_cast<double>(frames), window.meanDrawMs(),
                     window.hasSound() ? "" : "; no sound device");
    return status;
}

}  // namespace play
