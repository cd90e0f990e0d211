/*
 * Every notifying change goes through set(); calls made for the group pass force to get past the
 * allowSwitchOff refusal.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Bindings.h"
#include "engine/core/World.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

bool Toggle::set(bool on, bool force) {
    if (on == isOn_) return true;
    ToggleGroup* g = group.get();
    const bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (!on && inGroup && !g->allowSwitchOff && !force) return false;
    isOn_ = on;
    // Handlers of the toggles turned off below may destroy this one, so the handle is checked
    // before its own events run.
    Handle<Component> self(this);
    if (on && inGroup)
        for (Toggle* other : g->toggles())
            if (other != this) other->set(false, true);
    if (!self.get()) return true;
    runBindings(*this, "onValueChanged", onValueChanged, MethodArg(isOn_));
    listeners_.raiseFrom(*this, "onValueChanged", isOn_);
    return true;
}

bool Toggle::click() {
    if (!usable()) return false;
    setIsOn(!isOn_);
    return true;
}

}  // namespace eng
