#include "engine/input/InputClasses.h"

#include "engine/core/Registry.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchPad.h"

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
    r.add<TouchPad>("TouchPad")
        .field("padName", &TouchPad::padName)
        .field("swipeIn", &TouchPad::swipeIn)
        .method("setSwipe", &TouchPad::setSwipe);
}

}  // namespace eng
