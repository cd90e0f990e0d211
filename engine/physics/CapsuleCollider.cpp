/*
 * Stores a capsule's dimensions, reporting changes through shapeChanged, and builds its
 * world-space shape on request from the current transform.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

ColliderShape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    glm::vec3 sc = glm::abs(t.lossyScale());
    const int axis = std::clamp(direction_, 0, 2);
    // The larger scale across the axis sets the radius, so the section stays round when x and z
    // differ.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, sc[i]);
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = t.transformPoint(center_);
    s.rotation = t.rotation();
    s.axis = axis;
    s.radius = std::abs(radius_) * across;
    // Height 2 and radius 0.5 at scale 1 leave 0.5; height 0.8 clamps to 0, a sphere.
    s.halfHeight = std::max(0.0f, std::abs(height_) * sc[axis] * 0.5f - s.radius);
    return s;
}

}  // namespace eng
