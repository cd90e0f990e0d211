#pragma once
namespace eng {
class Registry;
// Registers the vehicle kit's components: CarController.
void registerVehicleClasses(Registry& registry);
}  // namespace eng
