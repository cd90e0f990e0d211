#pragma once
namespace eng {
class Registry;
}
// Registers every engine component class (physics, presentation, UI, kits) with the registry.
void registerEngineClasses(eng::Registry& registry);
