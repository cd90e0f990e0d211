#include <cstdio>
#include <iostream>

#include "app/PlayDriver.h"

int main(int argc, char** argv) {
    play::Options options;
    std::string error;
    if (!play::parseArgs(argc, argv, options, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    play::Driver driver(options);
    return driver.run();
}
