#pragma once
namespace eng {
class Registry;
}

// Registers every game component class, folder by folder.
void registerGameClasses(eng::Registry& registry);
