#pragma once
// A highlight outline around the meshes of an object; the component's enabled flag shows it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

class MeshOutline : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 2.0f;
};

}  // namespace eng
