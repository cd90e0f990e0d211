/*
 * Does the geometry of world-space shapes and ties each collider to the physics world. The shape
 * queries turn a point into the shape's local frame, solve it there and turn the result back. A
 * collider registers with PhysicsWorld when enabled and is removed when disabled or destroyed;
 * rec_ marks it as registered, and setters send change notices only while it is set.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

glm::vec3 axisVector(int axis) {
    glm::vec3 v(0.0f);
    // The clamp keeps a bad axis number from indexing outside the vector.
    v[std::clamp(axis, 0, 2)] = 1.0f;
    return v;
}

}  // namespace

// ---- ColliderShape --------------------------------------------------------------------------------

bool ColliderShape::contains(glm::vec3 p) const {
    glm::vec3 local = glm::inverse(rotation) * (p - center);
    switch (type) {
        case Type::Box:
            return std::abs(local.x) <= halfExtents.x && std::abs(local.y) <= halfExtents.y &&
                   std::abs(local.z) <= halfExtents.z;
        case Type::Sphere:
            return glm::dot(local, local) <= radius * radius;
        case Type::Capsule: {
            glm::vec3 seg(0.0f);
            // The nearest point of the inner segment; from there the capsule test is a sphere
            // test.
            seg[axis] = std::clamp(local[axis], -halfHeight, halfHeight);
            glm::vec3 d = local - seg;
            return glm::dot(d, d) <= radius * radius;
        }
    }
    return false;
}

glm::vec3 ColliderShape::closestPoint(glm::vec3 p) const {
    // Beyond answering inside points, this keeps normalize below from getting a zero vector: a
    // point at the centre or on the capsule's segment counts as contained.
    if (contains(p)) return p;
    glm::vec3 local = glm::inverse(rotation) * (p - center);
    glm::vec3 out;
    switch (type) {
        case Type::Box:
            out = glm::clamp(local, -halfExtents, halfExtents);
            break;
        case Type::Sphere:
            out = glm::normalize(local) * radius;
            break;
        case Type::Capsule: {
            glm::vec3 seg(0.0f);
            seg[axis] = std::clamp(local[axis], -halfHeight, halfHeight);
            out = seg + glm::normalize(local - seg) * radius;
            break;
        }
    }
    return center + rotation * out;
}

Bounds ColliderShape::bounds() const {
    glm::vec3 ext(0.0f);
    switch (type) {
        case Type::Box: {
            glm::mat3 r = glm::mat3_cast(rotation);
            for (int i = 0; i < 3; ++i)
                ext += glm::abs(r[i]) * halfExtents[i];
            break;
        }
        case Type::Sphere:
            ext = glm::vec3(radius);
            break;
        case Type::Capsule:
            // The segment's reach along each world axis, plus the radius, which is the same in
            // every direction.
            ext = glm::abs(rotation * axisVector(axis)) * halfHeight + glm::vec3(radius);
            break;
    }
    return {center - ext, center + ext};
}

float ColliderShape::volume() const {
    constexpr float pi = 3.14159265f;
    switch (type) {
        case Type::Box:
            return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
        case Type::Sphere:
            return 4.0f / 3.0f * pi * radius * radius * radius;
        case Type::Capsule:
            // A cylinder of length 2 * halfHeight plus the two caps, which make one full sphere.
            return pi * radius * radius * 2.0f * halfHeight + 4.0f / 3.0f * pi * radius * radius * radius;
    }
    return 0.0f;
}

// ---- Collider -----------------------------------------------------------------------------------

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(glm::vec3 c) {
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    // An unregistered collider needs no notice; the setter has already stored the value that
    // worldShape reads.
    if (rec_) world().system<PhysicsWorld>().colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!rec_) return nullptr;
    world().system<PhysicsWorld>().ensureBuilt();
    // rec_ is tested again because this reads the state after ensureBuilt, not the one checked
    // above.
    return rec_ && rec_->body ? rec_->body->rb : nullptr;
}

void Collider::onEnable() {
    world().system<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
    if (!rec_) return;
    // findSystem may give null, in which case there is nothing to remove from.
    if (auto* p = world().findSystem<PhysicsWorld>()) p->removeCollider(*this);
}

void Collider::onDestroy() {
    // The rec_ test in onDisable makes this do nothing for a collider that is not registered.
    onDisable();
}

// ---- RaycastHit, Ray ----------------------------------------------------------------------------

glm::vec3 Ray::point(float distance) const {
    float len = glm::length(direction);
    // Dividing by the length makes distance count in world units: direction (0, 0, 2) and distance
    // 3 end 3 units away, not 6. A zero direction yields the origin instead of dividing by zero.
    return len > 0.0f ? origin + direction / len * distance : origin;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Object* RaycastHit::object() const {
    return collider ? &collider->object() : nullptr;
}

}  // namespace eng
