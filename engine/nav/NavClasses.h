#pragma once
// Registers NavAgent, NavWalkable and the NavArea enum.
namespace eng {

class Registry;

void registerNavClasses(Registry& registry);

}  // namespace eng
