/*
 * Describes CarController to the registry, tying each listed field and method to the string it is
 * known by.
 */
#include "engine/vehicle/VehicleClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/vehicle/CarController.h"

namespace eng {

// The strings are independent of the C++ names: renaming a member leaves its string alone, while
// changing a string changes the name others must use. The getters and forwardSpeed() are not
// registered.
void registerVehicleClasses(Registry& r) {
    r.add<CarController>("CarController")
        .field("maxSpeed", &CarController::maxSpeed)
        .field("maxReverseSpeed", &CarController::maxReverseSpeed)
        .field("acceleration", &CarController::acceleration)
        .field("brakeDeceleration", &CarController::brakeDeceleration)
        .field("turnRate", &CarController::turnRate)
        .field("maxTurnRate", &CarController::maxTurnRate)
        .field("grip", &CarController::grip)
        .field("useJoystick", &CarController::useJoystick)
        .field("joystickName", &CarController::joystickName)
        .method("setThrottle", &CarController::setThrottle)
        .method("setSteering", &CarController::setSteering)
        .method("setBrake", &CarController::setBrake)
        .method("muteSounds", &CarController::muteSounds)
        .method("unmuteSounds", &CarController::unmuteSounds);
}

}  // namespace eng
