/*
 * Forwards each call to the PhysicsWorld system of the world passed in and returns its answer
 * unchanged. The struct has no state of its own, so results depend on that world and the
 * arguments. Casts default to kDefaultRaycastLayers while the sphere overlap and check default to
 * kAllLayers, so with defaults the two groups may consider different colliders.
 */
#pragma once
// Short forms of the physics queries on a world: Physics::raycast(world, ray, hit).
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct Physics {
    static bool raycast(World& w, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().raycast(ray, hit, maxDistance, layerMask, t);
    }
    // For callers that need just yes or no. The third argument is the distance: a layer mask
    // passed there converts silently to float, so give maxDistance before the mask.
    static bool raycast(World& w, const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().raycast(ray, maxDistance, layerMask, t);
    }
    static std::vector<RaycastHit> raycastAll(World& w, const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().raycastAll(ray, maxDistance, layerMask, t);
    }
    // Takes no maxDistance, since the two end points bound the query.
    static bool linecast(World& w, glm::vec3 a, glm::vec3 b, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers, QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().linecast(a, b, hit, layerMask, t);
    }
    // The radius comes before hit, so a raycast call needs its arguments reordered, not just
    // renamed.
    static bool sphereCast(World& w, const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().sphereCast(ray, radius, hit, maxDistance, layerMask, t);
    }
    static std::vector<Collider*> overlapSphere(World& w, glm::vec3 center, float radius,
                                                int layerMask = kAllLayers,
                                                QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().overlapSphere(center, radius, layerMask, t);
    }
    // Same defaults as overlapSphere, but returns a bool and builds no vector here.
    static bool checkSphere(World& w, glm::vec3 center, float radius, int layerMask = kAllLayers,
                            QueryTriggers t = QueryTriggers::UseGlobal) {
        return w.system<PhysicsWorld>().checkSphere(center, radius, layerMask, t);
    }
    static void syncTransforms(World& w) { w.system<PhysicsWorld>().syncTransforms(); }
};

}  // namespace eng
