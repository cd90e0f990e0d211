#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of `size` (local units, scaled by the transform) around `center`.
class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 s);
    ColliderShape worldShape() const override;

private:
    friend void registerPhysicsClasses(Registry&);
    glm::vec3 size_{1.0f};
};

}  // namespace eng
