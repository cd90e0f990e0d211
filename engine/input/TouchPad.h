#pragma once
// A look-around touch pad of the touch kit, known to TouchInput by padName. `swipeIn` says whether a
// touch that starts outside the pad and slides onto it is taken; TouchInput::setSwipe switches it.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace eng {

class TouchPad : public Component {
public:
    std::string padName = "TouchPad";
    bool swipeIn = true;

    // Switches the swipe-in setting of every pad of this name (through TouchInput).
    void setSwipe(bool on);
    // This frame's look delta; zero while disabled or inactive.
    glm::vec2 lookDelta() const;
};

}  // namespace eng
