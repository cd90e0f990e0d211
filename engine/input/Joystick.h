#pragma once
// An on-screen joystick of the touch kit, known to TouchInput by joystickName. When its stick leaves
// rest, onMoveStart runs; when it comes back, onMoveEnd (while the object is active and enabled).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace eng {

class Joystick : public Component {
public:
    std::string joystickName = "Joystick";
    std::vector<Binding> onMoveStart;
    std::vector<Binding> onMoveEnd;

    // The kit's axes for this joystick, each in [-1, 1]; zero while disabled or inactive.
    glm::vec2 axes() const;
};

}  // namespace eng
