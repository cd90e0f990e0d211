#pragma once
// An on-screen button of the touch kit, known to TouchInput by buttonName. While its object is active
// and the component enabled, a press runs onDown and a release runs onUp (scene bindings, in order).
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace eng {

class TouchButton : public Component {
public:
    std::string buttonName;
    std::vector<Binding> onDown;
    std::vector<Binding> onUp;

    // The kit's state for this button's name.
    bool down() const;
    bool held() const;
    bool up() const;
};

}  // namespace eng
