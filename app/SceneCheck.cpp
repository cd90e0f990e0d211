/*
 * Checks scene files in a world built just for that. Both class sets are registered first, then
 * the build table under the root is loaded, and the engine's checker goes through the list. A
 * table that fails to load also returns 1.
 */
#include "app/SceneCheck.h"

#include <filesystem>
#include <iostream>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneCheck.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/common/GameClasses.h"

namespace play {

int runCheck(const std::vector<std::string>& files, const std::string& sceneRoot) {
    eng::World world;
    registerEngineClasses(world.registry());
    registerGameClasses(world.registry());
    // messages name files as a person would type them: relative to here when under here
    std::error_code ec;
    std::string root = std::filesystem::proximate(sceneRoot, ec).generic_string();
    // A path that climbs out of the current folder is kept as given: from /src, /src/game/scenes
    // becomes game/scenes, but /data/scenes would be ../data/scenes.
    if (ec || root.rfind("..", 0) == 0) root = sceneRoot;
    world.scenes().setRoot(root);
    std::string error;
    if (!world.scenes().loadBuildTable(root + "/build.json", &error)) {
        std::cout << error << "\n";
        return 1;
    }
    std::vector<std::string> list = files.empty() ? eng::sceneFilesToCheck(world.scenes()) : files;
    std::vector<std::string> faults = eng::checkSceneFiles(world, list);
    for (auto& f : faults)
        std::cout << f << "\n";
    if (faults.empty()) std::cout << "checked " << list.size() << " files: no faults\n";
    return faults.empty() ? 0 : 1;
}

}  // namespace play
