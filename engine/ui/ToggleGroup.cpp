/*
 * Finds members by scanning the world's toggles for their group handle, since the group keeps no
 * list of its own; each call builds a fresh snapshot.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace eng {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : world().findObjectsOfType<Toggle>())
        if (t->group.get() == this && t->enabled()) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::setAllTogglesOff() {
    for (Toggle* t : toggles())
        t->set(false, true);
}

}  // namespace eng
