#pragma once
namespace eng {
class Registry;
}
// Registers the props of the city: breakables, one-shot triggers, movers and the ambience effects.
void registerPropsClasses(eng::Registry& registry);
