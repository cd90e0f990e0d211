#pragma once
namespace eng {
class Registry;
}

// Registers the player rig, the gameplay hub, the hands, the mission step lists and the cut-scene
// components with their scene fields and by-name methods.
void registerPlayerMissionsClasses(eng::Registry& registry);
