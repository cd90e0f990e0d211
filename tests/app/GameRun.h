#pragma once
// Runs a shell command line (the game's executable with its flags) and keeps what it prints.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct GameRun {
    int status;          // exit status; -1 when it did not exit
    std::string output;  // what the command line sends to the pipe (add 2>&1 for standard error)
};

inline GameRun runCommand(const std::string& cmd) {
    GameRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace test
