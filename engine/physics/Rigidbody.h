#pragma once
// A simulated body. The colliders on its object and on children without a nearer body move with
// it. Dynamic bodies are moved by the fixed steps and write their pose back to the transform;
// kinematic bodies follow their transform (moved by code) and push dynamic ones. Setting the
// transform of a dynamic body by code teleports it and keeps its velocity. A Rigidbody takes part
// while it is enabled and its object is active in hierarchy.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Registry;
class PhysicsWorld;
namespace detail {
struct BodyRec;
class PhysicsImpl;
}  // namespace detail

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float kg);  // clamped to >= 1e-7
    // Linear and angular drag: the velocity loses about this fraction per second.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return hasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void setFreezeRotation(bool on);

    // World-space velocity (m/s) and angular velocity (rad/s about world axes).
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 w);
    // Velocity of a world point moving with the body.
    glm::vec3 pointVelocity(glm::vec3 worldPoint) const;

    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(glm::vec3 localForce, ForceMode mode = ForceMode::Force);
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(glm::vec3 localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // A push away from `position`, scaled by 1 - distance / radius (distance to the body's
    // nearest collider point; nothing beyond the radius; radius <= 0 means no fall-off). The push
    // acts as if from `upwardsModifier` metres below the position, which lifts bodies.
    void addExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Centre of mass in the object's local space: by default the volume-weighted centre of the
    // body's solid colliders (the origin when it has none) until set explicitly.
    glm::vec3 centerOfMass() const;
    void setCenterOfMass(glm::vec3 local);
    void resetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Moves the body to a pose: kinematic bodies get there in the next step (pushing what is in
    // the way), dynamic ones are teleported.
    void movePosition(glm::vec3 p);
    void moveRotation(glm::quat q);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class detail::PhysicsImpl;
    friend void registerPhysicsClasses(Registry&);
    void changed();  // settings that need the body rebuilt
    void applyAt(glm::vec3 force, const glm::vec3* worldPoint, ForceMode mode);
    detail::BodyRec* body() const;  // built on demand; nullptr while not in the world

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool explicitCenterOfMass_ = false;
    glm::vec3 centerOfMass_{0.0f};
    // kept while out of the world and carried over when the body is rebuilt
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    detail::BodyRec* rec_ = nullptr;
};

}  // namespace eng
