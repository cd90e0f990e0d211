#pragma once
// The gameplay city loaded as the app loads it and settled (starts run, intros over), for the city
// benchmarks.
#include <string>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"
#include "game/common/GameClasses.h"

namespace bench {

constexpr int64_t kFrameUs = 33'333;

inline bool loadCity(eng::World& w, std::string& error) {
    registerEngineClasses(w.registry());
    registerGameClasses(w.registry());
    w.system<eng::ServicesSystem>();
    w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
    if (!w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &error) ||
        !w.scenes().loadNow(2, &error))
        return false;
    for (int i = 0; i < 90; ++i)
        w.frame(kFrameUs);
    return true;
}

}  // namespace bench
