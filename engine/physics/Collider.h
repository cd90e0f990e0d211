#pragma once
// Base of every collider. A collider takes part in physics while it is enabled and its object is
// active in hierarchy; it moves with the nearest Rigidbody on its object or a parent (its attached
// body), otherwise it is static. Static colliders moved by code are synced before the next step
// or query. The object's layer is the collider's layer.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Registry;
class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderRec;
class PhysicsImpl;
}  // namespace detail

// A collider's shape in world space: a box, a sphere or a capsule (a segment with a radius).
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule };
    Type type = Type::Box;
    glm::vec3 center{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float halfHeight = 0.0f;      // capsule: half the length of the inner segment
    int axis = 1;                 // capsule: 0 = X, 1 = Y, 2 = Z (local)

    bool contains(glm::vec3 p) const;
    glm::vec3 closestPoint(glm::vec3 p) const;  // p itself when inside
    Bounds bounds() const;
    float volume() const;
};

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape's centre in the object's local space.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 c);

    // The body this collider moves with (on its object or a parent), or nullptr when static.
    Rigidbody* attachedRigidbody() const;
    // The shape in world space, from the transform's current pose and scale.
    virtual ColliderShape worldShape() const = 0;
    Bounds bounds() const { return worldShape().bounds(); }
    glm::vec3 closestPoint(glm::vec3 p) const { return worldShape().closestPoint(p); }
    bool containsPoint(glm::vec3 p) const { return worldShape().contains(p); }
    // Whether the collider is in the physics world now.
    bool inPhysicsWorld() const { return rec_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Tells the physics world that the shape's parameters changed.
    void shapeChanged();

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

private:
    friend class PhysicsWorld;
    friend class detail::PhysicsImpl;
    friend void registerPhysicsClasses(Registry&);
    detail::ColliderRec* rec_ = nullptr;
};

}  // namespace eng
