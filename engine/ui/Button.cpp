/*
 * click() checks usable() and then hands over to invokeOnClick(), which runs bindings before
 * listeners and checks nothing itself.
 */
#include "engine/ui/Button.h"

#include "engine/core/Bindings.h"
#include "engine/core/World.h"

namespace eng {

bool Button::click() {
    if (!usable()) return false;
    invokeOnClick();
    return true;
}

void Button::invokeOnClick() {
    runBindings(*this, "onClick", onClick);
    listeners_.raiseFrom(*this, "onClick");
}

}  // namespace eng
