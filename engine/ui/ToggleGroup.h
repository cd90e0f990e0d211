#pragma once
// Keeps at most one toggle of a group on: turning one on turns the others off. Without
// allowSwitchOff, the toggle that is on cannot be turned off by itself.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The active, enabled toggles of this group, in creation order.
    std::vector<Toggle*> toggles() const;
    bool anyTogglesOn() const;
    // Turns every toggle of the group off, with events, whatever allowSwitchOff says.
    void setAllTogglesOff();
};

}  // namespace eng
