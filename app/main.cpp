/*
 * Turns the command line into one run, a scene check, a window or the plain driver, whose status
 * becomes the exit code. Help goes to stdout with 0, a bad command line to stderr with 2.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/PlayDriver.h"
#include "app/SceneCheck.h"
#ifdef NT_WINDOW
#include "app/WindowRun.h"
#endif

int main(int argc, char** argv) {
    play::Options options;
    std::string text;
    switch (play::parseCommandLine(argc, argv, options, text)) {
        case play::Command::Help:
            std::cout << text;
            return 0;
        case play::Command::Bad:
            std::cerr << "nightthief: " << text << "\n";
            return 2;
        case play::Command::Run:
            break;
    }
    // Tested before the window, so a check wins when both are set and no driver is built.
    if (options.check)
        return play::runCheck(options.checkFiles, options.sceneRoot.empty()
                                                      ? std::string(NT_SOURCE_DIR) + "/game/scenes"
                                                      : options.sceneRoot);
    if (options.window) {
#ifdef NT_WINDOW
        return play::runInWindow(options);
#else
        std::cerr << "nightthief: --window: this build has no window (scripts/setup.sh installs SDL2, OpenGL "
                     "and Dear ImGui; then configure again)\n";
        return 2;
#endif
    }
    play::Driver driver(options);
    return driver.run();
}
