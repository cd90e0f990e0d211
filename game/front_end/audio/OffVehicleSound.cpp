/*
 * Switches vehicle sound through CarControler's static call, which takes the world, so no car
 * reference is held here.
 */
#include "game/front_end/audio/OffVehicleSound.h"

#include "game/world/vehicles/CarControler.h"

namespace game {

void OffVehicleSound::onEnable() {
    CarControler::setVehicleSoundsMuted(world(), true);
}

void OffVehicleSound::onDisable() {
    CarControler::setVehicleSoundsMuted(world(), false);
}

}  // namespace game
