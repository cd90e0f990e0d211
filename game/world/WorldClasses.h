#pragma once
namespace eng {
class Registry;
}
// Registers the world's classes: items and the sale panel, doors, drawers and lids, the truck zones.
void registerWorldClasses(eng::Registry& registry);
