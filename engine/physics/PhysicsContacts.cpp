// Contact events: pairs found by a step's narrow phase, compared with the previous step's.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace eng::detail {

namespace {

// A solid pair 0.005 apart counts as touching and one 0.02 apart does not. Triggers use a limit of
// zero instead.
constexpr float kTouchDistance = 0.01f;  // solid contacts closer than this count as touching

// There is no stay kind for collisions: a solid pair that keeps touching produces no event between
// its enter and its exit.
enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

// The name goes to World::guard together with the component whose hook is being called. The final
// return is reached only by a value outside the enumerators.
const char* hookName(Kind k) {
    switch (k) {
        case Kind::TriggerEnter:
            return "onTriggerEnter";
        case Kind::TriggerStay:
            return "onTriggerStay";
        case Kind::TriggerExit:
            return "onTriggerExit";
        case Kind::CollisionEnter:
            return "onCollisionEnter";
        case Kind::CollisionExit:
            return "onCollisionExit";
    }
    return "";
}

// One half of a pair as the hooks will see it. The pointers are borrowed, and body is null for a
// collider without a rigidbody.
struct Side {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    glm::vec3 velocity{0.0f};
    uint64_t order = 0;
};

// contactsA and impulseA are stated from a's point of view, so whoever swaps a and b must also
// negate the normals and the impulse and swap each point's colliders.
struct Event {
    Kind kind;
    Side a, b;
    std::vector<ContactPoint> contactsA;
    glm::vec3 impulseA{0.0f};
};

bool hasBodyOrController(const ColliderRec& r) {
    return r.body || r.controller;
}
bool isDynamic(const ColliderRec& r) {
    return r.body && !r.body->rb->isKinematic();
}

// A body contributes its preStepVelocity, so the relative velocity describes the approach and not
// what the solver left of it. A controller reports its own velocity, and anything else counts as
// at rest.
Side sideOf(const ColliderRec& r) {
    Side s;
    s.collider = r.collider;
    s.body = r.body ? r.body->rb : nullptr;
    s.velocity =
        r.body ? r.body->preStepVelocity : (r.controller ? r.controller->velocity() : glm::vec3(0.0f));
    s.order = r.order;
    return s;
}

// Calls one side's hook on the components of the collider's object and then on those of its body's
// object. collision must be non-null for the two collision kinds, which dereference it; trigger
// kinds pass null.
void deliver(World& world, Kind kind, const Side& self, const Side& other, const Collision* collision) {
    Object* targets[2] = {&self.collider->object(), nullptr};
    // A collider on the same object as its body gives one target, so its components are not called
    // twice for one event.
    if (self.body && &self.body->object() != targets[0]) targets[1] = &self.body->object();
    for (Object* o : targets) {
        if (!o) continue;
        const std::size_t n = o->components().size();
        // n is taken before any hook runs, so components added by a hook are not called for this
        // event. The second test rereads the size because a hook may also shrink the list.
        for (std::size_t i = 0; i < n && i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            // Checked again before each call, since an earlier hook in this loop may have
            // destroyed the component or deactivated the object.
            if (!c->alive() || !o->alive() || !o->activeInHierarchy()) continue;
            world.guard(c, hookName(kind), [&] {
                switch (kind) {
                    case Kind::TriggerEnter:
                        c->onTriggerEnter(*other.collider);
                        break;
                    case Kind::TriggerStay:
                        c->onTriggerStay(*other.collider);
                        break;
                    case Kind::TriggerExit:
                        c->onTriggerExit(*other.collider);
                        break;
                    case Kind::CollisionEnter:
                        c->onCollisionEnter(*collision);
                        break;
                    case Kind::CollisionExit:
                        c->onCollisionExit(*collision);
                        break;
                }
            });
        }
    }
}

Collision collisionFor(const Event& e, bool sideA) {
    const Side& self = sideA ? e.a : e.b;
    const Side& other = sideA ? e.b : e.a;
    Collision c;
    c.collider = other.collider;
    c.rigidbody = other.body;
    c.object = &other.collider->object();
    c.thisCollider = self.collider;
    // Velocity of the other as seen from self: falling at (0, -5, 0) onto something at rest gives
    // (0, 5, 0).
    c.relativeVelocity = other.velocity - self.velocity;
    c.impulse = sideA ? e.impulseA : -e.impulseA;
    // p is a copy, so turning it round for side b leaves the event's own points intact for the
    // other call.
    for (ContactPoint p : e.contactsA) {
        if (!sideA) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
        c.contacts.push_back(p);
    }
    return c;
}

}  // namespace

// Gathers touching pairs from Bullet's manifolds, merges them to one entry a pair, compares them
// with the previous step's list and then calls the hooks. Hooks run last, when the stored list is
// already up to date.
void PhysicsImpl::collectAndDispatch() {
    // the step's pairs, in the order their points come; sorted and merged below
    std::vector<std::pair<PairKey, PairState>>& now = pairsNow;
    std::size_t count = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Looked up for each point and not once a manifold: bodies hold compounds, so points
            // of one manifold can belong to different child colliders.
            ColliderRec* r0 = recOf(m->getBody0(), pt.m_index0);
            ColliderRec* r1 = recOf(m->getBody1(), pt.m_index1);
            if (!r0 || !r1 || r0 == r1) continue;
            const bool trigger = r0->collider->isTrigger() || r1->collider->isTrigger();
            if (trigger) {
                // A positive distance is a gap, so a trigger needs real contact. At least one side
                // must have a body or be a controller; two fixed colliders give no trigger events.
                if (pt.getDistance() > 0.0f || !(hasBodyOrController(*r0) || hasBodyOrController(*r1)))
                    continue;
            } else {
                // One side must be a non-kinematic body, so a controller or kinematic body against
                // a static wall raises no collision event.
                if (pt.getDistance() > kTouchDistance || !(isDynamic(*r0) || isDynamic(*r1))) continue;
            }
            // The lower serial becomes side A whichever way round Bullet lists the bodies, so a
            // pair has the same key in every step. Serials 7 and 3 give the key {3, 7} with recA =
            // r1.
            const bool zeroFirst = r0->serial < r1->serial;
            PairKey key{zeroFirst ? r0->serial : r1->serial, zeroFirst ? r1->serial : r0->serial, trigger};
            // Compares with the last slot alone, which catches runs of points of the same pair.
            // Repeats that come later are merged after the sort.
            if (count == 0 || !(now[count - 1].first == key)) {
                // a slot of an earlier step keeps its contact storage
                if (count == now.size()) now.emplace_back();
                now[count].first = key;
                PairState& fresh = now[count].second;
                // The vector is moved out before the slot is reset and put back empty, which keeps
                // its capacity while clearing the other fields.
                std::vector<ContactPoint> storage = std::move(fresh.contactsA);
                storage.clear();
                fresh = PairState{};
                fresh.contactsA = std::move(storage);
                fresh.recA = zeroFirst ? r0 : r1;
                fresh.recB = zeroFirst ? r1 : r0;
                ++count;
            }
            PairState& st = now[count - 1].second;
            if (trigger) continue;
            // the manifold normal points from body 1 toward body 0
            const glm::vec3 towardA = toGlm(pt.m_normalWorldOnB) * (zeroFirst ? 1.0f : -1.0f);
            ContactPoint cp;
            cp.point = (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f;
            cp.normal = towardA;
            cp.separation = pt.getDistance();
            cp.thisCollider = st.recA->collider;
            cp.otherCollider = st.recB->collider;
            st.contactsA.push_back(cp);
            // Summed over the pair's points: two points with impulses 2 and 3 along the same
            // normal give 5 along it, pushing A away from B.
            st.impulse += towardA * pt.getAppliedImpulse();
        }
    }
    // one entry a pair, in key order; a pair's points keep the order they came in
    std::stable_sort(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    // Compacts in place: for sorted keys K1, K1, K2 the second K1 is folded into slot 0, and K2 is
    // swapped from slot 2 into slot 1, leaving kept = 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (kept > 0 && now[kept - 1].first == now[i].first) {
            PairState& into = now[kept - 1].second;
            const PairState& from = now[i].second;
            into.contactsA.insert(into.contactsA.end(), from.contactsA.begin(), from.contactsA.end());
            into.impulse += from.impulse;
            continue;
        }
        if (kept != i) std::swap(now[kept], now[i]);
        ++kept;
    }
    now.resize(kept);

    std::vector<Event> events;
    auto makeEvent = [&](Kind kind, const PairState& st) {
        Event e{kind, sideOf(*st.recA), sideOf(*st.recB), st.contactsA, st.impulse};
        // Keys are ordered by registration serial but events by creation order, and the two can
        // disagree. When they do, the sides are exchanged and the contact data is turned to match
        // the new a.
        if (e.b.order < e.a.order) {
            std::swap(e.a, e.b);
            e.impulseA = -e.impulseA;
            for (ContactPoint& p : e.contactsA) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        }
        events.push_back(std::move(e));
    };
    // both lists are in key order: one walk finds what began, what stays and what ended
    auto byKey = [](const auto& entry, const PairKey& k) { return entry.first < k; };
    // Each search resumes where the last one ended, which is valid because both lists ascend by
    // key. With old keys {1,2}, {1,3} and new keys {1,3}, {2,4}, {2,4} enters and {1,2} exits. The
    // trigger flag is part of the key, so a collider that switches it while touching ends one pair
    // and begins another.
    auto old = pairs.begin();
    for (auto& [key, st] : now) {
        old = std::lower_bound(old, pairs.end(), key, byKey);
        if (old == pairs.end() || !(old->first == key))
            makeEvent(key.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, st);
        else if (key.trigger)
            makeEvent(Kind::TriggerStay, st);
    }
    auto cur = now.begin();
    for (auto& [key, st] : pairs) {
        cur = std::lower_bound(cur, now.end(), key, byKey);
        if (cur != now.end() && cur->first == key) continue;
        // Works on a copy with no points and no impulse, so an exit reports none. makeEvent still
        // dereferences recA and recB, so pairs of a removed collider must have left the list
        // before this runs.
        PairState gone = st;
        gone.contactsA.clear();
        gone.impulse = glm::vec3(0.0f);
        makeEvent(key.trigger ? Kind::TriggerExit : Kind::CollisionExit, gone);
    }
    // Done before any hook is called; the old list becomes the storage reused by the next step.
    // Events hold their own copies of the contacts, so they do not depend on either list.
    std::swap(pairs, now);
    // Makes the call order follow component creation. Ties keep the order of insertion, so an
    // enter for a pair precedes an exit for the same pair.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return std::tie(x.a.order, x.b.order) < std::tie(y.a.order, y.b.order);
    });

    for (const Event& e : events) {
        const bool isCollision = e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit;
        // Both sides hear of each event, the earlier-created collider's side first.
        for (bool sideA : {true, false}) {
            const Side& self = sideA ? e.a : e.b;
            const Side& other = sideA ? e.b : e.a;
            if (isCollision) {
                const Collision c = collisionFor(e, sideA);
                deliver(world, e.kind, self, other, &c);
            } else {
                deliver(world, e.kind, self, other, nullptr);
            }
        }
    }
}

}  // namespace eng::detail
