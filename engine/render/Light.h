#pragma once
// A light: type, colour, intensity, range and spot angle. Its enabled flag switches it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Point;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

}  // namespace eng
