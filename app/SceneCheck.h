#pragma once
#include <string>
#include <vector>

namespace play {

// `--check [FILE ...]`: checks the named scene, prefab and place files (every one under sceneRoot when
// none is named) with the engine's and the game's classes, prints each fault on a line of its own and
// returns 1 if there was any, else 0.
int runCheck(const std::vector<std::string>& files, const std::string& sceneRoot);

}  // namespace play
