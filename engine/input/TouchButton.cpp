/*
 * Forwards three queries to TouchInput by buttonName; they do not look at whether the component is
 * enabled, so a disabled button still reports its name's state.
 */
#include "engine/input/TouchButton.h"

#include "engine/input/TouchInput.h"

namespace eng {

bool TouchButton::down() const {
    return world().system<TouchInput>().getButtonDown(buttonName);
}
bool TouchButton::held() const {
    return world().system<TouchInput>().getButton(buttonName);
}
bool TouchButton::up() const {
    return world().system<TouchInput>().getButtonUp(buttonName);
}

}  // namespace eng
