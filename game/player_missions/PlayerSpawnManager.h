#pragma once
// Places its object at the spawn point of the stored level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
}

namespace game {

class PlayerSpawnManager : public eng::Component {
public:
    static eng::Handle<PlayerSpawnManager> instance;

    // Entry n - 1 is the spawn point of level n.
    std::vector<eng::Handle<eng::Object>> spawnPoints;
    int level = 1;

    void start() override;
    // Stores the next level; it takes effect at the next start.
    void LoadNextLevel();
};

}  // namespace game
