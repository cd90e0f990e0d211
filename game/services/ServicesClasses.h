#pragma once
namespace eng {
class Registry;
}
// Registers the ad manager and the remote configuration.
void registerServicesClasses(eng::Registry& registry);
