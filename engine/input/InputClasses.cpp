/*
 * Publishes the five touch components to the registry, pairing each exposed name with a member
 * pointer, so access by name lands on the C++ member itself. The strings are independent of the
 * identifiers: renaming a member in C++ leaves its registered name as it was.
 */
#include "engine/input/InputClasses.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/Joystick.h"
#include "engine/input/JoystickMover.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchPadLook.h"

namespace eng {

void registerInputClasses(Registry& r) {
    r.add<TouchButton>("TouchButton")
        .field("buttonName", &TouchButton::buttonName)
        .field("onDown", &TouchButton::onDown)
        .field("onUp", &TouchButton::onUp);
    r.add<Joystick>("Joystick")
        .field("joystickName", &Joystick::joystickName)
        .field("onMoveStart", &Joystick::onMoveStart)
        .field("onMoveEnd", &Joystick::onMoveEnd);
    // setSwipe is registered beside the swipeIn field because the two differ: the method goes
    // through TouchInput and reaches the other pads of that name, while the field belongs to one
    // component.
    r.add<TouchPad>("TouchPad")
        .field("padName", &TouchPad::padName)
        .field("swipeIn", &TouchPad::swipeIn)
        .method("setSwipe", &TouchPad::setSwipe);
    r.add<JoystickMover>("JoystickMover")
        .field("joystickName", &JoystickMover::joystickName)
        .field("speed", &JoystickMover::speed);
    r.add<TouchPadLook>("TouchPadLook")
        .field("padName", &TouchPadLook::padName)
        .field("sensitivity", &TouchPadLook::sensitivity)
        .field("pitchTarget", &TouchPadLook::pitchTarget)
        .field("minPitch", &TouchPadLook::minPitch)
        .field("maxPitch", &TouchPadLook::maxPitch)
        .field("invertY", &TouchPadLook::invertY);
}

}  // namespace eng
