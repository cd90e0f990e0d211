#pragma once
// An outline drawn around a UI graphic on the same object; the component's enabled flag shows it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class Outline : public Component {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
};

}  // namespace eng
