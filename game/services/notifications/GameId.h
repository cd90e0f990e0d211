#pragma once
// Copies the game identifier set in the scene into "GameId" when created.
#include <string>

#include "engine/core/Component.h"

namespace game {

class GameId : public eng::Component {
public:
    std::string gameid;

    void awake() override;
};

}  // namespace game
