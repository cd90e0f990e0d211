#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A sphere of `radius` around `center`, scaled by the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    ColliderShape worldShape() const override;

private:
    friend void registerPhysicsClasses(Registry&);
    float radius_ = 0.5f;
};

}  // namespace eng
