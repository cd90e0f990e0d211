/*
 * Holds a box's local size and builds its world-space shape on request from the transform's
 * current pose and scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Object.h"

namespace eng {

void BoxCollider::setSize(glm::vec3 s) {
    size_ = s;
    shapeChanged();
}

ColliderShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.center = t.transformPoint(center_);
    s.rotation = t.rotation();
    // abs keeps extents positive under mirroring: size 2 at scale -3 gives 3.
    s.halfExtents = glm::abs(size_ * t.lossyScale()) * 0.5f;
    return s;
}

}  // namespace eng
