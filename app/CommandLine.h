#pragma once
// The executable's flags.
#include <cstdint>
#include <string>
#include <vector>

namespace play {

struct Options {
    std::string script;
    int scene = 0;
    std::string prefs;
    std::string remote;
    uint64_t seed = 1;
    double step = 1.0 / 30.0;
    double seconds = 60.0;
    long frames = -1;
    int memory = -1;
    bool offline = false;
    std::string ads = "auto";
    bool transcript = false;
    std::string sceneRoot;
    bool check = false;
    // in a window: drawn after each frame, at real speed, fed by the keyboard and mouse
    bool window = false;
    std::string screenshot;  // with --window: the last frame as PNG files
    bool untilQuit = false;  // run until the player quits (a window without --seconds or --frames)
    std::vector<std::string> checkFiles;
};

enum class Command { Run, Help, Bad };

// Run with the options filled in; Help with the flags' text in text; Bad with one line saying what is wrong.
Command parseCommandLine(int argc, const char* const* argv, Options& out, std::string& text);

}  // namespace play
