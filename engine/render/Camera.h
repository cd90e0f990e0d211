#pragma once
// A perspective camera: vertical field of view in degrees, clip planes, and the mapping between screen
// pixels (the platform's screen size, origin bottom-left, +Y up) and the world. It looks along its
// transform's forward (+Z), with +X right and +Y up on screen.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class World;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;

    // The first made enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* main(World& world);

    float aspect() const;  // screen width / height
    // The ray from the camera through a screen point, starting on the near plane, with a unit
    // direction. The screen centre gives the camera's forward.
    Ray screenPointToRay(float x, float y) const;
    Ray screenPointToRay(glm::vec2 p) const { return screenPointToRay(p.x, p.y); }
    // Pixels (x, y) and the distance along the camera's forward (z; negative behind the camera).
    glm::vec3 worldToScreenPoint(glm::vec3 point) const;
};

}  // namespace eng
