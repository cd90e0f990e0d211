#pragma once
// The physics world on Bullet: created on first use as world.system<PhysicsWorld>().
//
// Steps: each fixed step (0.02 s of scaled time, none at time scale 0) pushes moves made by code
// to Bullet, advances the simulation with gravity (default -9.81 on Y), writes dynamic bodies'
// poses back to their transforms, then dispatches contact events.
//
// Contacts: trigger enter/stay/exit when a trigger overlaps another collider and one of the two
// has a Rigidbody (kinematic too) or is a CharacterController; collision enter/exit when two solid
// colliders touch and one of them has a non-kinematic Rigidbody. Events pair single colliders (a
// body with two colliders entering a trigger raises two enters). Each event goes to every live
// component (enabled or not) on the collider's object and, when different, on its body's object,
// through the world's fault guard; a receiver that died or was deactivated earlier in the same
// dispatch is skipped. Events of a step go out in the creation order of the pair's colliders,
// the earlier-created collider's side first, so replays repeat. Stays are sent for pairs that
// were already overlapping at the previous step. A collider that leaves the world (disabled,
// deactivated, destroyed) drops its pairs without exit events; when it comes back inside a
// trigger it gets a fresh enter.
//
// Queries sync moves made by code first, so colliders created or moved this frame are found at
// once. Rays never report a collider that contains their origin. Triggers are hit unless asked
// otherwise (queriesHitTriggers, or a QueryTriggers argument).
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider;
class Rigidbody;
class CharacterController;
namespace detail {
class PhysicsImpl;
}

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 g);
    bool queriesHitTriggers = true;

    // ---- queries (all of them sync code moves first)
    // The nearest hit along the ray within maxDistance.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider the ray enters, nearest first (one hit per collider).
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The first hit on the segment from a to b.
    bool linecast(glm::vec3 a, glm::vec3 b, RaycastHit& hit, int layerMask = kDefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    // A sphere swept along the ray; colliders already overlapping the start are left out.
    bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                    int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider touching or inside the sphere, in creation order.
    std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, int layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool checkSphere(glm::vec3 center, float radius, int layerMask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::UseGlobal);

    // Pushes moves made by code to Bullet now (queries and steps do this themselves).
    void syncTransforms();
    // Counts, for tests and tools.
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;

    // ---- System
    void fixedStep(float dt) override;
    int order() const override { return -100; }

    // ---- used by the physics components
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodyChanged(Rigidbody& rb);
    void ensureBuilt();  // applies pending structural changes (new bodies, colliders)

    struct SweepHit {
        float fraction = 1.0f;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // facing against the sweep
    };
    // The capsule of a controller swept between two centre positions against solid colliders.
    bool sweepController(const CharacterController& cc, glm::vec3 fromCenter, glm::vec3 toCenter,
                         SweepHit& hit);
    // The displacement that pushes the capsule at `center` out of solid colliders (zero if clear).
    glm::vec3 controllerPenetration(const CharacterController& cc, glm::vec3 center);
    // Updates the controller's own collision object after it moved.
    void placeController(const CharacterController& cc);

    World& world() const { return world_; }

private:
    World& world_;
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

}  // namespace eng
