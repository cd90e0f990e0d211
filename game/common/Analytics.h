#pragma once
// Analytics events sent by game components.
#include <string>

namespace eng {
class World;
}

namespace game {

// An event without parameters.
void sendEvent(eng::World& world, const std::string& name);

}  // namespace game
