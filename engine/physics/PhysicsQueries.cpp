// Ray, sweep and overlap queries.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

using detail::ColliderRec;
using detail::PhysicsImpl;

namespace {

// Shortens a ray to where it leaves the box around everything in the world; false when it
// misses that box altogether.
bool clipToWorld(PhysicsImpl& p, glm::vec3 origin, glm::vec3 dir, float& length) {
    btVector3 lo, hi;
    p.broadphase.getBroadphaseAabb(lo, hi);
    // The box is widened by one unit on each side, so colliders lying on its border stay inside
    // the clipped range.
    const glm::vec3 mn = detail::toGlm(lo) - glm::vec3(1.0f), mx = detail::toGlm(hi) + glm::vec3(1.0f);
    float tNear = 0.0f, tFar = length;
    for (int i = 0; i < 3; ++i) {
        // A ray nearly parallel to this pair of planes cannot be divided by its component; it
        // either lies between them for its whole length or misses the box.
        if (std::abs(dir[i]) < 1e-12f) {
            if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
            continue;
        }
        // Distances at which the ray crosses the two planes of this axis. With a widened box from
        // -1 to 11, an origin at x = -5 and direction +x, they are 4 and 16, so a length of 100 is
        // cut to 16. The ray misses once the latest entry lies beyond the earliest exit.
        float t0 = (mn[i] - origin[i]) / dir[i], t1 = (mx[i] - origin[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    // Only the far end moves. The start stays at the origin, so hit distances need no correction
    // for the clipping.
    length = tFar;
    return length > 0.0f;
}

// An explicit Collide or Ignore overrides the world's setting; UseGlobal follows it.
bool hitTriggers(const PhysicsWorld& w, QueryTriggers q) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && w.queriesHitTriggers);
}

// Objects whose colliders may pass the filter; compound bodies are checked per child later.
bool mayPass(const PhysicsImpl& p, const btCollisionObject* o, int mask, bool triggers) {
    // The user index tells what the user pointer refers to, so it must be tested before the cast.
    // Bodies are let through whatever the mask, and objects with any other index are refused.
    if (o->getUserIndex() == detail::kUserCollider)
        return p.passes(*static_cast<const ColliderRec*>(o->getUserPointer()), mask, triggers);
    return o->getUserIndex() == detail::kUserBody;
}

// Serves both ray queries: with all unset it keeps the nearest hit, otherwise it collects each
// accepted hit unsorted. Normals and distances are converted to world space as hits arrive.
struct RayHits : btCollisionWorld::RayResultCallback {
    PhysicsImpl& p;
    glm::vec3 from, to, origin;
    int mask;
    bool triggers;
    bool all;
    std::vector<RaycastHit> hits;
    RayHits(PhysicsImpl& impl, glm::vec3 a, glm::vec3 b, int m, bool t, bool everyHit)
        : p(impl), from(a), to(b), origin(a), mask(m), triggers(t), all(everyHit) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return mayPass(p, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index in m_triangleIndex; -1 stands for a hit
        // without shape info.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = p.recOf(r.m_collisionObject, child);
        // Returning the current fraction rejects the hit without shortening the ray, so colliders
        // behind it can still be found. Colliders that contain the origin are rejected here too.
        if (!rec || !p.passes(*rec, mask, triggers) || rec->collider->containsPoint(origin))
            return m_closestHitFraction;
        // The fraction starts at 1, so the test for an empty list lets a first hit exactly at the
        // ray's end through.
        if (!all && r.m_hitFraction >= m_closestHitFraction && !hits.empty()) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        h.collider = rec->collider;
        // The fraction runs from 0 at the start to 1 at the end: 0.25 on a ray 20 long is a
        // distance of 5.
        h.point = from + (to - from) * static_cast<float>(r.m_hitFraction);
        h.normal = safeNormalize(detail::toGlm(n));
        h.distance = glm::length(to - from) * static_cast<float>(r.m_hitFraction);
        // The closest fraction is left alone here; lowering it would make Bullet skip the farther
        // colliders that this mode has to report.
        if (all) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        // Replaces the earlier hit, so the list holds at most one. The lowered fraction lets
        // Bullet discard whatever lies beyond it.
        hits.assign(1, h);
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }
};

// Collects the distinct colliders that touch a probe object, in the order Bullet reports them; the
// caller sorts them.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    PhysicsImpl& p;
    const btCollisionObject* probe;
    int mask;
    bool triggers;
    std::vector<ColliderRec*> found;
    Overlaps(PhysicsImpl& impl, const btCollisionObject* self, int m, bool t)
        : p(impl), probe(self), mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return mayPass(p, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points that are still apart; a positive distance is such a gap
        // and does not count as overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can be on either side of the pair, so the other object and its child index
        // must be picked from the same side.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        ColliderRec* rec = p.recOf(other->getCollisionObject(), firstIsProbe ? index1 : index0);
        // One collider can yield several contact points, so it is added only if not already in the
        // list.
        if (rec && p.passes(*rec, mask, triggers) &&
            std::find(found.begin(), found.end(), rec) == found.end())
            found.push_back(rec);
        return 0;
    }
};

// Keeps the nearest hit of a moving sphere. The radius is needed again in the callback to tell
// which colliders the sphere already touches at its start.
struct SphereSweep : btCollisionWorld::ConvexResultCallback {
    PhysicsImpl& p;
    glm::vec3 from, to;
    float radius;
    int mask;
    bool triggers;
    RaycastHit best;
    SphereSweep(PhysicsImpl& impl, glm::vec3 a, glm::vec3 b, float r, int m, bool t)
        : p(impl), from(a), to(b), radius(r), mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return mayPass(p, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = p.recOf(r.m_hitCollisionObject, child);
        if (!rec || !p.passes(*rec, mask, triggers)) return m_closestHitFraction;
        // colliders overlapping the start are left out
        if (glm::length(rec->collider->closestPoint(from) - from) < radius) return m_closestHitFraction;
        // Must be strictly nearer than the best so far, so of two hits at an equal fraction the
        // first reported stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        best.collider = rec->collider;
        best.point = detail::toGlm(r.m_hitPointLocal);
        best.normal = safeNormalize(detail::toGlm(n));
        // Makes the normal face against the sweep, whichever way round it was reported.
        if (glm::dot(best.normal, to - from) > 0.0f) best.normal = -best.normal;
        // The distance the sphere's centre has travelled, not the distance to the contact point: a
        // sphere of radius 1 meeting a wall 10 ahead head-on reports about 9.
        best.distance = glm::length(to - from) * static_cast<float>(r.m_hitFraction);
        return r.m_hitFraction;
    }
};

}  // namespace

// sync runs first so that the query sees transforms changed since the last step. On a miss, hit is
// left as the caller passed it.
bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggers triggers) {
    impl_->sync();
    const glm::vec3 dir = safeNormalize(ray.direction);
    float length = std::min(maxDistance, kInfinity);
    // Written as !(length > 0) so that a NaN distance is refused along with zero and negative
    // ones. Clipping also matters for precision: an end point 1e30 away would leave too few digits
    // for the hit positions.
    if (dir == glm::vec3(0.0f) || !(length > 0.0f) || !clipToWorld(*impl_, ray.origin, dir, length))
        return false;
    const glm::vec3 to = ray.origin + dir * length;
    RayHits cb(*impl_, ray.origin, to, layerMask, hitTriggers(*this, triggers), false);
    impl_->dynamics.rayTest(detail::toBt(ray.origin), detail::toBt(to), cb);
    if (cb.hits.empty()) return false;
    hit = cb.hits.front();
    return true;
}

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    RaycastHit h;
    return raycast(ray, h, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
    impl_->sync();
    const glm::vec3 dir = safeNormalize(ray.direction);
    float length = std::min(maxDistance, kInfinity);
    if (dir == glm::vec3(0.0f) || !(length > 0.0f) || !clipToWorld(*impl_, ray.origin, dir, length))
        return {};
    const glm::vec3 to = ray.origin + dir * length;
    RayHits cb(*impl_, ray.origin, to, layerMask, hitTriggers(*this, triggers), true);
    impl_->dynamics.rayTest(detail::toBt(ray.origin), detail::toBt(to), cb);
    // Bullet reports hits in no useful order. Equal distances fall back to creation order, so the
    // result does not depend on the broadphase.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->creationOrder() < b.collider->creationOrder();
    });
    return cb.hits;
}

bool PhysicsWorld::linecast(glm::vec3 a, glm::vec3 b, RaycastHit& hit, int layerMask,
                            QueryTriggers triggers) {
    // The direction need not be unit length because raycast normalises it; the limit is the
    // segment's length. Equal end points give length 0 and so no hit.
    return raycast(Ray{a, b - a}, hit, glm::length(b - a), layerMask, triggers);
}

bool PhysicsWorld::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                              QueryTriggers triggers) {
    impl_->sync();
    const glm::vec3 dir = safeNormalize(ray.direction);
    float length = std::min(maxDistance, kInfinity);
    // A zero or negative radius becomes a tiny sphere, since the sweep needs a shape with some
    // extent.
    radius = std::max(radius, 1e-4f);
    if (dir == glm::vec3(0.0f) || !(length > 0.0f) || !clipToWorld(*impl_, ray.origin, dir, length))
        return false;
    // The clip measured the centre's path, so the sweep gets one radius more, but not beyond the
    // caller's limit: a clipped 9.5 with radius 1 and a limit of 10 becomes 10.5 and then 10.
    length += radius;
    length = std::min(length, std::min(maxDistance, kInfinity));
    const glm::vec3 to = ray.origin + dir * length;
    btSphereShape shape(radius);
    SphereSweep cb(*impl_, ray.origin, to, radius, layerMask, hitTriggers(*this, triggers));
    impl_->dynamics.convexSweepTest(&shape,
                                    btTransform(btQuaternion::getIdentity(), detail::toBt(ray.origin)),
                                    btTransform(btQuaternion::getIdentity(), detail::toBt(to)), cb, 0.0f);
    if (!cb.best.collider) return false;
    hit = cb.best;
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
    impl_->sync();
    btSphereShape shape(std::max(radius, 1e-4f));
    // The probe lives on the stack and is not added to the world, so it must outlive just the
    // contactTest call. The callback recognises it by address.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::toBt(center)));
    Overlaps cb(*impl_, &probe, layerMask, hitTriggers(*this, triggers));
    impl_->dynamics.contactTest(&probe, cb);
    // Sorted by creation order, which keeps the result independent of the order in which Bullet
    // visits objects.
    std::sort(cb.found.begin(), cb.found.end(),
              [](const ColliderRec* a, const ColliderRec* b) { return a->order < b->order; });
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (ColliderRec* r : cb.found)
        out.push_back(r->collider);
    return out;
}

// Builds and sorts the full overlap list before testing it, so it costs as much as overlapSphere
// and does not stop at the first collider.
bool PhysicsWorld::checkSphere(glm::vec3 center, float radius, int layerMask, QueryTriggers triggers) {
    return !overlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace eng
