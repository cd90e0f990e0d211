#pragma once
namespace eng {
class Registry;
// Registers the touch kit's components: TouchButton, Joystick, TouchPad, JoystickMover, TouchPadLook.
void registerInputClasses(Registry& registry);
}  // namespace eng
