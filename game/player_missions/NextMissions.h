#pragma once
// Ends the level-two cut-scene: bound to the end of its timeline.
#include "engine/core/Component.h"

namespace game {

class NextMissions : public eng::Component {
public:
    void NextMissionFuncton();
};

}  // namespace game
