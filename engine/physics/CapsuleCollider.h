#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z): `height` is the full length
// including both caps (never less than two radii).
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);
    ColliderShape worldShape() const override;

private:
    friend void registerPhysicsClasses(Registry&);
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace eng
