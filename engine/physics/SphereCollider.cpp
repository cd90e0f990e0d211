/*
 * Stores the radius and builds the world-space sphere from the current transform on request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

ColliderShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    glm::vec3 sc = glm::abs(t.lossyScale());
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    s.center = t.transformPoint(center_);
    s.rotation = t.rotation();
    // A sphere cannot stretch: radius 0.5 under scale (1, -3, 2) becomes 1.5.
    s.radius = std::abs(radius_) * std::max({sc.x, sc.y, sc.z});
    return s;
}

}  // namespace eng
