#include "engine/ui/Button.h"

namespace eng {

bool Button::click() {
    if (!usable()) return false;
    invokeOnClick();
    return true;
}

void Button::invokeOnClick() {
    listeners_.invoke(*this, "onClick", onClick, {});
}

}  // namespace eng
