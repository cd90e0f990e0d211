#include <cstdio>
#include <iostream>

#include "app/PlayDriver.h"
#include "app/SceneCheck.h"

int main(int argc, char** argv) {
    play::Options options;
    std::string error;
    if (!play::parseArgs(argc, argv, options, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (options.check)
        return play::runCheck(options.checkFiles, options.sceneRoot.empty()
                                                      ? std::string(NT_SOURCE_DIR) + "/game/scenes"
                                                      : options.sceneRoot);
    play::Driver driver(options);
    return driver.run();
}
