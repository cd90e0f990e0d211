/*
 * Keeps a Bullet dynamics world in step with the engine's colliders and rigidbodies, and answers
 * sweep and overlap tests for character controllers. Adding, removing or changing a component
 * mostly just marks records; applyStructure later decides how each marked collider is represented,
 * and rebuilds bodies whose makeup changed. sync pushes transforms that changed since the last
 * pass into Bullet, using version numbers and a world epoch to skip untouched ones. fixedStep runs
 * sync, simulation, writeBack and event dispatch in that order, and writeBack records the versions
 * it produces so the engine's own writes are not taken for moves made by code.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/log/Assert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace detail {

// Says which groups each group may meet. The filter needs both sides to agree, so the narrower
// mask decides: a dynamic body accepts all groups, but a static and a kinematic never pair because
// neither lists the other.
int maskFor(int group) {
    switch (group) {
        case kGroupStatic:
            return kGroupDynamic | kGroupFollower;
        case kGroupStaticTrigger:
            return kGroupDynamic | kGroupKinematic | kGroupFollower;
        case kGroupKinematic:
            return kGroupDynamic | kGroupStaticTrigger | kGroupFollower;
        default:
            return kGroupAll;
    }
}

// Compares type and dimensions but not centre or rotation, so updatePose can tell a plain move,
// which is cheap, from a resize, which needs a new shape.
bool sameSize(const ColliderShape& a, const ColliderShape& b) {
    constexpr float eps = 1e-6f;
    return a.type == b.type && a.axis == b.axis &&
           glm::all(glm::lessThan(glm::abs(a.halfExtents - b.halfExtents), glm::vec3(eps))) &&
           std::abs(a.radius - b.radius) < eps && std::abs(a.halfHeight - b.halfHeight) < eps;
}

btTransform shapePose(const ColliderShape& s) {
    return toBt(s.center, s.rotation);
}

namespace {

// For a collider's own object this is the body it follows, or null for statics, static triggers
// and controllers.
BodyRec* owningBody(const btCollisionObject* o) {
    if (o->getUserIndex() == kUserBody) return static_cast<BodyRec*>(o->getUserPointer());
    if (o->getUserIndex() == kUserCollider) return static_cast<ColliderRec*>(o->getUserPointer())->body;
    return nullptr;
}

// Bullet keeps (1 - damping)^dt of the velocity each step, so 1 - exp(-drag) turns drag into
// exponential decay. Drag 1 gives about 0.632, and a 0.02 s step then keeps exp(-0.02), about 98%.
// Negative drag counts as zero.
float dampingOf(float drag) {
    return std::clamp(1.0f - std::exp(-std::max(0.0f, drag)), 0.0f, 1.0f);
}

bool sameTransform(const btTransform& a, const btTransform& b) {
    constexpr float eps = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // q and -q are the same rotation, hence the absolute value of the dot product.
    return std::abs(std::abs(qa.dot(qb)) - 1.0f) < eps;
}

}  // namespace

// Beyond the two-way mask test, this keeps a body from pairing with its own trigger followers, and
// those followers from pairing with each other. Two objects without a body are not treated as
// sharing one.
bool PhysicsImpl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
    if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
    BodyRec* b0 = owningBody(static_cast<const btCollisionObject*>(p0->m_clientObject));
    BodyRec* b1 = owningBody(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return !(b0 && b0 == b1);
}

void Broadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absProxy);
    // STAGECOUNT marks a proxy resting in Bullet's fixed tree. The base class would move it to the
    // dynamic tree as soon as it is updated; a static trigger is updated in place below instead.
    if (proxy->stage != STAGECOUNT || proxy->m_collisionFilterGroup != kGroupStaticTrigger) {
        btDbvtBroadphase::setAabb(absProxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // still inside its padded leaf: its pairs stand
    if (!m_sets[FIXED_SET].update(proxy->leaf, volume, btVector3(0, 0, 0), gDbvtMargin)) return;
    // Lets the broadphase drop pairs whose volumes no longer overlap after this move.
    m_needcleanup = true;
    struct Pairer : btDbvt::ICollide {
        btDbvtBroadphase* broadphase;
        btDbvtProxy* moved;
        void Process(const btDbvtNode* node) override {
            broadphase->m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(node->data), moved);
            ++broadphase->m_newpairs;
        }
    } pairer;
    pairer.broadphase = this;
    pairer.moved = proxy;
    // The leaf now holds the padded volume, so pairs are found for the whole margin. That is what
    // allows the early return above while the trigger stays inside it.
    m_sets[DYNAMIC_SET].collideTV(m_sets[DYNAMIC_SET].m_root, proxy->leaf->volume, pairer);
}

PhysicsImpl::PhysicsImpl(World& w) : world(w) {
    dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Stepping now refreshes the bounds of active objects only, so code here that moves an object
    // must call updateSingleAabb itself or sleeping and static objects keep stale bounds.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
}

// Objects leave the Bullet world before their records are freed, and components that outlive this
// lose their pointer to the record.
PhysicsImpl::~PhysicsImpl() {
    for (auto& b : bodies) {
        if (b->body) dynamics.removeRigidBody(b->body.get());
        b->rb->rec_ = nullptr;
    }
    for (auto& c : colliders) {
        if (c->object) dynamics.removeCollisionObject(c->object.get());
        c->collider->rec_ = nullptr;
    }
}

// ---- structure ----------------------------------------------------------------------------------

ColliderRec* PhysicsImpl::add(Collider& c) {
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &c;
    rec->controller = dynamic_cast<CharacterController*>(&c);
    // Contact pairs are keyed by serial, which is not reused the way an index is when records are
    // swapped around.
    rec->serial = nextSerial++;
    rec->order = c.creationOrder();
    rec->index = colliders.size();
    ColliderRec* raw = rec.get();
    c.rec_ = raw;
    colliders.push_back(std::move(rec));
    // watches runs parallel to colliders: entry i must always describe colliders[i]. It lets sync
    // scan versions without touching the records.
    watches.push_back({&c.transform(), 0});
    // Nothing reaches Bullet yet; the collider is attached by the next applyStructure.
    markDirty(raw);
    return raw;
}

void PhysicsImpl::remove(ColliderRec* rec) {
    ENG_ASSERT(rec->index < colliders.size() && colliders[rec->index].get() == rec, rec->collider);
    detach(*rec);
    dropPairs(rec->serial);
    // A pending entry would otherwise leave applyStructure with a pointer to a freed record.
    std::erase(dirtyColliders, rec);
    rec->collider->rec_ = nullptr;
    // Removal swaps the last record into the gap. With records 0, 1, 2, removing 0 puts record 2
    // in slot 0, so its index and its watch must move with it.
    const std::size_t i = rec->index;
    if (i + 1 != colliders.size()) {
        colliders[i] = std::move(colliders.back());
        colliders[i]->index = i;
        watches[i] = watches.back();
    }
    colliders.pop_back();
    watches.pop_back();
}

BodyRec* PhysicsImpl::add(Rigidbody& rb) {
    auto b = std::make_unique<BodyRec>();
    b->rb = &rb;
    b->order = rb.creationOrder();
    b->index = bodies.size();
    BodyRec* raw = b.get();
    rb.rec_ = raw;
    // Counts bodies per object, so findBody can pass over objects without one and skip scanning
    // their components.
    ++bodyObjects[&rb.object()];
    bodies.push_back(std::move(b));
    // A new body can claim colliders anywhere below its object, so every collider is evaluated
    // again.
    reassignAll = true;
    structureDirty = true;
    return raw;
}

void PhysicsImpl::remove(BodyRec* b) {
    ENG_ASSERT(b->index < bodies.size() && bodies[b->index].get() == b, b->rb);
    // its colliders become static (or join a body further up) at the next sync
    for (ColliderRec* c : std::vector<ColliderRec*>(b->children))
        detach(*c);
    for (ColliderRec* c : std::vector<ColliderRec*>(b->followers))
        detach(*c);
    if (b->body) {
        // Velocities go back to the component, where rebuildBody picks them up if the body is
        // added again.
        b->rb->velocity_ = toGlm(b->body->getLinearVelocity());
        b->rb->angularVelocity_ = toGlm(b->body->getAngularVelocity());
        dynamics.removeRigidBody(b->body.get());
    }
    b->rb->rec_ = nullptr;
    if (auto it = bodyObjects.find(&b->rb->object()); it != bodyObjects.end() && --it->second == 0)
        bodyObjects.erase(it);
    const std::size_t i = b->index;
    if (i + 1 != bodies.size()) {
        bodies[i] = std::move(bodies.back());
        bodies[i]->index = i;
    }
    bodies.pop_back();
    // The detached colliders were not marked dirty; this full pass is what attaches them again.
    reassignAll = true;
    structureDirty = true;
}

void PhysicsImpl::markDirty(ColliderRec* rec) {
    // The flag keeps a record from being listed twice, however many changes arrive before the next
    // pass.
    if (!rec->dirty) {
        rec->dirty = true;
        dirtyColliders.push_back(rec);
    }
    structureDirty = true;
}

// Walks from the collider's object to the root and takes the nearest live, registered body. An
// object whose bodies are all dying is passed over and the search goes on upward.
BodyRec* PhysicsImpl::findBody(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent()) {
        if (!bodyObjects.count(o)) continue;
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->alive() && rb->rec_)
                return rb->rec_;
    }
    return nullptr;
}

std::pair<Rep, BodyRec*> PhysicsImpl::desired(const ColliderRec& rec) const {
    // Checked first, so a controller below a rigidbody keeps its own object and never joins that
    // body.
    if (rec.controller) return {Rep::Controller, nullptr};
    const bool trigger = rec.collider->isTrigger();
    if (BodyRec* b = findBody(*rec.collider)) return {trigger ? Rep::Follower : Rep::Child, b};
    return {trigger ? Rep::StaticTrigger : Rep::Static, nullptr};
}

void PhysicsImpl::applyStructure() {
    structureDirty = false;
    // Records that are clean and already in the wanted form stay untouched, which keeps a full
    // pass from recreating the whole world.
    auto evaluate = [&](ColliderRec& rec) {
        auto [rep, body] = desired(rec);
        if (rec.dirty || rep != rec.rep || body != rec.body) {
            detach(rec);
            rec.dirty = false;
            attach(rec, rep, body);
        }
    };
    if (reassignAll) {
        reassignAll = false;
        for (auto& rec : colliders)
            evaluate(*rec);
    } else {
        for (ColliderRec* rec : dirtyColliders)
            evaluate(*rec);
    }
    dirtyColliders.clear();
    // Bodies come last, after all their children are attached, so five colliders joining one body
    // cost a single rebuild.
    for (auto& b : bodies)
        if (b->rebuild) rebuildBody(*b);
}

void PhysicsImpl::buildShape(ColliderRec& rec) {
    ColliderShape d = rec.collider->worldShape();
    std::unique_ptr<btCollisionShape> shape;
    switch (d.type) {
        case ColliderShape::Type::Box: {
            glm::vec3 h = glm::max(d.halfExtents, glm::vec3(1e-4f));
            auto box = std::make_unique<btBoxShape>(toBt(h));
            // The margin shrinks with thin boxes so that it cannot swallow them: a smallest half
            // extent of 0.05 gives 0.01, while 0.2 or more gives the cap of 0.04.
            box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Type::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(d.radius, 1e-4f));
            break;
        case ColliderShape::Type::Capsule: {
            // Bullet's capsule height leaves out the round caps. Radius 0.5 and halfHeight 0.5
            // pass h = 1 for a capsule 2 units tall overall.
            const float r = std::max(d.radius, 1e-4f), h = 2.0f * d.halfHeight;
            if (d.axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (d.axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else
                shape = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
    }
    shape->setUserPointer(&rec);
    rec.shape = std::move(shape);
    // Stores the size before clamping, so sameSize compares like with like and a degenerate
    // collider is not rebuilt on each move.
    rec.dims = d;
}

void PhysicsImpl::attach(ColliderRec& rec, Rep rep, BodyRec* body) {
    buildShape(rec);
    rec.rep = rep;
    rec.body = body;
    seen(rec);
    // A solid collider on a body gets no object of its own; its shape goes into the body's
    // compound when rebuildBody runs.
    if (rep == Rep::Child) {
        body->children.push_back(&rec);
        body->rebuild = true;
        return;
    }
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(rec.shape.get());
    obj->setWorldTransform(shapePose(rec.dims));
    obj->setUserPointer(&rec);
    obj->setUserIndex(kUserCollider);
    obj->setFriction(0.6f);
    int group = kGroupStatic;
    switch (rep) {
        case Rep::Static:
            obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Static objects are left asleep, so steps skip their bounds; updatePose refreshes
            // them when they move.
            obj->setActivationState(ISLAND_SLEEPING);
            break;
        case Rep::StaticTrigger:
            obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
            obj->setActivationState(ISLAND_SLEEPING);
            group = kGroupStaticTrigger;
            break;
        case Rep::Follower:
            obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Bullet skips a pair when both sides are inactive. Staying active keeps the trigger
            // tested against sleeping and static objects.
            obj->forceActivationState(DISABLE_DEACTIVATION);
            group = kGroupFollower;
            body->followers.push_back(&rec);
            break;
        case Rep::Controller:
            obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            obj->forceActivationState(DISABLE_DEACTIVATION);
            group = kGroupKinematic;
            break;
        default:
            break;
    }
    rec.object = std::move(obj);
    dynamics.addCollisionObject(rec.object.get(), group, maskFor(group));
    // Sleeping bodies would not notice a new static collider appearing in or beside them.
    if (rep == Rep::Static) wakeAll();
}

// Takes the collider out of Bullet and out of its body's lists, leaving it as Rep::None, which
// sync ignores. The shape itself survives until buildShape replaces it or the record is destroyed.
void PhysicsImpl::detach(ColliderRec& rec) {
    if (rec.object) {
        dynamics.removeCollisionObject(rec.object.get());
        rec.object.reset();
        // Something may have been resting on it and must now fall.
        if (rec.rep == Rep::Static) wakeAll();
    }
    if (BodyRec* b = rec.body) {
        std::erase(b->followers, &rec);
        if (rec.rep == Rep::Child) {
            // out of the compound now: its shape is about to go
            if (b->compound) b->compound->removeChildShape(rec.shape.get());
            std::erase(b->children, &rec);
            // Losing a solid child changes the centre of mass and inertia. Followers are outside
            // the compound, so their removal needs no rebuild.
            b->rebuild = true;
            structureDirty = true;
        }
    }
    rec.rep = Rep::None;
    rec.body = nullptr;
}

// Bullet places a body's origin at its centre of mass, so the offset is rotated and added to the
// object's position. At (0, 1, 0), turned 90 degrees about Z, a com of (0, 0.5, 0) gives (-0.5, 1,
// 0). writeBack does the reverse.
btTransform PhysicsImpl::bodyFrame(const BodyRec& b) const {
    const Transform& t = b.rb->transform();
    const glm::quat r = t.rotation();
    return toBt(t.position() + r * b.com, r);
}

// Recreates the Bullet body from the component's settings and the children's existing shapes. Live
// velocities are saved to the component first and restored at the end, so a rebuild does not stop
// a moving body.
void PhysicsImpl::rebuildBody(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    if (b.body) {
        if (!b.body->isStaticOrKinematicObject()) {
            rb.velocity_ = toGlm(b.body->getLinearVelocity());
            rb.angularVelocity_ = toGlm(b.body->getAngularVelocity());
        }
        dynamics.removeRigidBody(b.body.get());
        b.body.reset();
    }
    b.compound.reset();
    b.empty.reset();
    // Attachment order varies with removals and reparenting; sorting by creation order keeps the
    // compound, and the sums below, repeatable.
    std::sort(b.children.begin(), b.children.end(),
              [](const ColliderRec* x, const ColliderRec* y) { return x->order < y->order; });

    const Transform& t = rb.transform();
    const glm::vec3 pos = t.position();
    const glm::quat rot = t.rotation();
    if (rb.explicitCenterOfMass_) {
        b.com = rb.centerOfMass_;
    } else {
        glm::vec3 sum(0.0f);
        float volume = 0.0f;
        for (ColliderRec* c : b.children) {
            ColliderShape d = c->collider->worldShape();
            // The centre of mass is weighted by volume: volume 1 at x = 0 and volume 3 at x = 4
            // give x = 3. The floor lets flat shapes still count, and avoids dividing by zero.
            float v = std::max(d.volume(), 1e-9f);
            sum += v * (glm::inverse(rot) * (d.center - pos));
            volume += v;
        }
        b.com = volume > 0.0f ? sum / volume : glm::vec3(0.0f);
    }
    const btTransform frame = toBt(pos + rot * b.com, rot);
    btCollisionShape* shape = nullptr;
    // Bullet treats zero mass as immovable, so a dynamic body needs a small positive minimum.
    const float mass = rb.isKinematic_ ? 0.0f : std::max(rb.mass_, 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (b.children.empty()) {
        b.empty = std::make_unique<btEmptyShape>();
        shape = b.empty.get();
        // An empty shape supplies no inertia, and zero would keep torque from turning the body.
        inertia = btVector3(1, 1, 1) * (0.1f * mass);
    } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        // Child poses are stored relative to the centre of mass frame, not to the object's
        // transform.
        const btTransform inv = frame.inverse();
        for (std::size_t i = 0; i < b.children.size(); ++i) {
            ColliderRec* c = b.children[i];
            c->dims = c->collider->worldShape();
            b.compound->addChildShape(inv * shapePose(c->dims), c->shape.get());
            seen(*c);
        }
        shape = b.compound.get();
        if (mass > 0.0f) b.compound->calculateLocalInertia(mass, inertia);
    }
    // No motion state is passed: poses travel through teleport and writeBack instead.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = frame;
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_linearDamping = dampingOf(rb.drag_);
    info.m_angularDamping = dampingOf(rb.angularDrag_);
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    // Starts from the flags Bullet set itself, such as the static flag for zero mass, and adds to
    // them.
    int flags = body.getCollisionFlags();
    if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    if (rb.isKinematic_) body.forceActivationState(DISABLE_DEACTIVATION);
    // Must be set before addRigidBody, which otherwise gives the body the world's gravity.
    if (!rb.useGravity_) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    using C = RigidbodyConstraints;
    const C k = rb.constraints_;
    body.setLinearFactor(btVector3(hasFlag(k, C::FreezePositionX) ? 0.0f : 1.0f,
                                   hasFlag(k, C::FreezePositionY) ? 0.0f : 1.0f,
                                   hasFlag(k, C::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(hasFlag(k, C::FreezeRotationX) ? 0.0f : 1.0f,
                                    hasFlag(k, C::FreezeRotationY) ? 0.0f : 1.0f,
                                    hasFlag(k, C::FreezeRotationZ) ? 0.0f : 1.0f));
    body.setUserPointer(&b);
    body.setUserIndex(kUserBody);
    const int group = rb.isKinematic_ ? kGroupKinematic : kGroupDynamic;
    dynamics.addRigidBody(&body, group, maskFor(group));
    if (!rb.useGravity_) body.setGravity(btVector3(0, 0, 0));
    if (!rb.isKinematic_) {
        // Scaling by the factor removes saved speed on frozen axes: (1, 2, 3) with Y frozen
        // restarts as (1, 0, 3).
        body.setLinearVelocity(toBt(rb.velocity_) * body.getLinearFactor());
        body.setAngularVelocity(toBt(rb.angularVelocity_) * body.getAngularFactor());
    }
    // The body was built at the current pose, so sync need not teleport it for this version.
    b.version = t.version();
    b.rebuild = false;
}

void refuseNonFinite(const Component& who, std::string_view call) {
    who.world().log().error(std::string(call) + " on " + who.object().path() +
                            ": refused a non-finite value; left as it was");
}

void PhysicsImpl::teleport(BodyRec& b) {
    const btTransform frame = bodyFrame(b);
    if (!isFinite(toGlm(frame.getOrigin())) || !isFinite(toGlm(frame.getRotation()))) {
        // The Bullet body keeps its last good pose. sync still records the version, so one bad
        // move is reported once.
        refuseNonFinite(*b.rb, "Rigidbody.transform");
        return;
    }
    b.body->setWorldTransform(frame);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation and world
    // transforms, so only the world one is set: moved 0.1 before a 0.02 s step, it pushes at 5
    // units per second. A dynamic body gets both and jumps with its velocity unchanged.
    if (!b.body->isKinematicObject()) {
        b.body->setInterpolationWorldTransform(frame);
        b.body->activate(true);
    }
    dynamics.updateSingleAabb(b.body.get());
}

void PhysicsImpl::updatePose(ColliderRec& rec) {
    const ColliderShape d = rec.collider->worldShape();
    if (!isFinite(d.center) || !isFinite(d.rotation)) {
        refuseNonFinite(*rec.collider, rec.collider->className() + ".transform");
        seen(rec);  // said once per move
        return;
    }
    auto [rep, body] = desired(rec);
    // A new size, role or owner cannot be patched in place; the record is queued for the second
    // applyStructure call in sync.
    if (!sameSize(d, rec.dims) || rep != rec.rep || body != rec.body) {
        markDirty(&rec);
        return;
    }
    rec.dims = d;
    seen(rec);
    if (rec.object) {
        rec.object->setWorldTransform(shapePose(d));
        dynamics.updateSingleAabb(rec.object.get());
        if (rec.rep == Rep::Static) wakeAll();
    } else if (rec.rep == Rep::Child && body->body && !body->rebuild && body->compound) {
        btCompoundShape& compound = *body->compound;
        int index = 0;
        // The position is searched for because removing a child can reorder the compound.
        while (index < compound.getNumChildShapes() && compound.getChildShape(index) != rec.shape.get())
            ++index;
        if (index == compound.getNumChildShapes()) return;
        const btTransform local = body->body->getWorldTransform().inverse() * shapePose(d);
        // A child carried along by its body keeps the same local pose. Skipping it avoids waking
        // the body for nothing.
        if (!sameTransform(local, compound.getChildTransform(index))) {
            compound.updateChildTransform(index, local, true);
            body->body->activate(true);
            dynamics.updateSingleAabb(body->body.get());
        }
    }
}

// Structure is applied first, so that poses are pushed to objects that exist, and the epoch check
// makes a repeated call with no changes nearly free.
void PhysicsImpl::sync() {
    if (!structureDirty && world.transformEpoch() == lastEpoch) return;
    if (structureDirty) applyStructure();
    if (world.transformEpoch() != lastEpoch) {
        // Bodies must move before colliders, because updatePose works out a child's local pose
        // from its body's current frame.
        for (auto& b : bodies)
            if (b->body && !b->rebuild && b->rb->transform().version() != b->version) {
                teleport(*b);
                b->version = b->rb->transform().version();
            }
        for (std::size_t i = 0; i < watches.size(); ++i)
            if (watches[i].transform->version() != watches[i].version && colliders[i]->rep != Rep::None)
                updatePose(*colliders[i]);
        if (structureDirty) applyStructure();
    }
    lastEpoch = world.transformEpoch();
}

void PhysicsImpl::writeBack() {
    for (auto& b : bodies) {
        // Kinematic bodies are driven by their transforms, and sleeping ones have not moved, so
        // neither is written.
        if (!b->body || b->rebuild || b->rb->isKinematic_ || !b->body->isActive()) continue;
        const btTransform& f = b->body->getWorldTransform();
        const glm::quat rot = glm::normalize(toGlm(f.getRotation()));
        const glm::vec3 pos = toGlm(f.getOrigin()) - rot * b->com;
        Transform& t = b->rb->transform();
        t.setPositionAndRotation(pos, rot);
        // Recording the new version for the body and its colliders keeps the next sync from
        // pushing this pose back as a teleport.
        b->version = t.version();
        for (ColliderRec* c : b->children)
            seen(*c);
        // Followers have separate objects, which the simulation does not carry along, so they are
        // moved by hand.
        for (ColliderRec* c : b->followers) {
            c->dims = c->collider->worldShape();
            c->object->setWorldTransform(shapePose(c->dims));
            dynamics.updateSingleAabb(c->object.get());
            seen(*c);
        }
    }
}

void PhysicsImpl::wakeAll() {
    for (auto& b : bodies)
        if (b->body && !b->body->isStaticOrKinematicObject()) b->body->activate(true);
}

void PhysicsImpl::dropPairs(uint64_t serial) {
    std::erase_if(pairs, [serial](const auto& kv) { return kv.first.a == serial || kv.first.b == serial; });
}

ColliderRec* PhysicsImpl::recOf(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kUserCollider) return static_cast<ColliderRec*>(o->getUserPointer());
    if (o->getUserIndex() == kUserBody) {
        // compound children map back through their shapes
        const btCompoundShape* compound = static_cast<const BodyRec*>(o->getUserPointer())->compound.get();
        if (!compound || compound->getNumChildShapes() == 0) return nullptr;
        // Without a usable child index, the answer is clear only for a single child. With two or
        // more the result is null, not a guess.
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            if (compound->getNumChildShapes() != 1) return nullptr;
            childIndex = 0;
        }
        return static_cast<ColliderRec*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    return nullptr;
}

bool PhysicsImpl::passes(const ColliderRec& rec, int layerMask, bool hitTriggers) const {
    // The mask wraps any layer value into range, which relies on kLayerCount being a power of two
    // and keeps the shift below valid.
    const int layer = rec.collider->object().layer & (kLayerCount - 1);
    if (!(static_cast<unsigned>(layerMask) & (1u << layer))) return false;
    return hitTriggers || !rec.collider->isTrigger();
}

}  // namespace detail

using detail::PhysicsImpl;

// ---- PhysicsWorld -------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<PhysicsImpl>(world)) {}
// Defined here, where PhysicsImpl is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return detail::toGlm(impl_->dynamics.getGravity());
}

void PhysicsWorld::setGravity(glm::vec3 g) {
    impl_->dynamics.setGravity(detail::toBt(g));
    // Bullet passes new world gravity to active bodies only. This loop also reaches sleeping ones
    // and wakes them; bodies not built yet receive it when added.
    for (auto& b : impl_->bodies)
        if (b->body && !b->rb->isKinematic_) {
            if (b->rb->useGravity_) b->body->setGravity(detail::toBt(g));
            b->body->activate(true);
        }
}

void PhysicsWorld::syncTransforms() {
    impl_->sync();
}
std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}
std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

void PhysicsWorld::fixedStep(float dt) {
    PhysicsImpl& p = *impl_;
    p.sync();
    // Taken before the solver changes velocities on contact.
    for (auto& b : p.bodies)
        b->preStepVelocity = b->body ? detail::toGlm(b->body->getLinearVelocity()) : glm::vec3(0.0f);
    p.inStep = true;
    // Zero substeps makes Bullet advance by exactly dt in one step, with no time carried over or
    // interpolated.
    p.dynamics.stepSimulation(dt, 0, dt);
    p.inStep = false;
    p.writeBack();
    // Covers the transform changes made by writeBack. It must come before dispatch, so that moves
    // made by event receivers raise the epoch past it and are found by the next sync.
    p.lastEpoch = world_.transformEpoch();
    p.collectAndDispatch();
}

void PhysicsWorld::addCollider(Collider& c) {
    if (!c.rec_) impl_->add(c);
}
void PhysicsWorld::removeCollider(Collider& c) {
    if (c.rec_) impl_->remove(c.rec_);
}
void PhysicsWorld::colliderChanged(Collider& c) {
    if (c.rec_) impl_->markDirty(c.rec_);
}
void PhysicsWorld::addBody(Rigidbody& rb) {
    if (!rb.rec_) impl_->add(rb);
}
void PhysicsWorld::removeBody(Rigidbody& rb) {
    if (rb.rec_) impl_->remove(rb.rec_);
}
// Rebuilds just the body; its colliders keep their shapes and stay attached.
void PhysicsWorld::bodyChanged(Rigidbody& rb) {
    if (!rb.rec_) return;
    rb.rec_->rebuild = true;
    impl_->structureDirty = true;
}
// Applies structure without pushing transform moves, so lastEpoch is left alone and sync still
// finds them.
void PhysicsWorld::ensureBuilt() {
    if (impl_->structureDirty) impl_->applyStructure();
}

// ---- character controller support ---------------------------------------------------------------

namespace {

// Solid objects a controller collides with: not itself, not triggers, nothing in its own hierarchy.
bool blocksController(const btCollisionObject* o, const btCollisionObject* self, const Object* owner) {
    if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    const Object* obj = nullptr;
    if (o->getUserIndex() == detail::kUserCollider)
        obj = &static_cast<const detail::ColliderRec*>(o->getUserPointer())->collider->object();
    else if (o->getUserIndex() == detail::kUserBody)
        obj = &static_cast<const detail::BodyRec*>(o->getUserPointer())->rb->object();
    // Rejects objects at or below the controller's own; an object above it in the hierarchy still
    // blocks.
    for (; obj; obj = obj->parent())
        if (obj == owner) return false;
    return true;
}

struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    const Object* owner;
    SolidSweep(const btVector3& a, const btVector3& b, const btCollisionObject* me, const Object* own)
        : ClosestConvexResultCallback(a, b), self(me), owner(own) {}
    // Replaces Bullet's group and mask test. Under maskFor a kinematic object ignores statics, so
    // the default test would let a controller sweep through walls.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksController(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, owner);
    }
};

struct Penetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const Object* owner;
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;
    Penetration(const btCollisionObject* me, const Object* own) : self(me), owner(own) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksController(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, owner);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar d = cp.getDistance();
        // Overlap shows as a negative distance, and starting from zero ignores mere touching. Of
        // contacts at -0.02 and -0.05 the second wins, giving a push of 0.05 along its normal;
        // pushes are not summed.
        if (d < deepest) {
            deepest = d;
            // the normal points from the second object toward the first
            const btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            push = n * -d;
        }
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::sweepController(const CharacterController& cc, glm::vec3 fromCenter, glm::vec3 toCenter,
                                   SweepHit& hit) {
    // Runs before the object is read, since a sync may replace it. When the sweep returns false,
    // hit is left unwritten.
    impl_->sync();
    detail::ColliderRec* rec = cc.rec_;
    if (!rec || !rec->object) return false;
    if (glm::length(toCenter - fromCenter) < 1e-7f) return false;
    // Identity rotation at both ends keeps the capsule aligned to its own axis, whatever way its
    // object is turned.
    const btTransform from(btQuaternion::getIdentity(), detail::toBt(fromCenter));
    const btTransform to(btQuaternion::getIdentity(), detail::toBt(toCenter));
    SolidSweep cb(from.getOrigin(), to.getOrigin(), rec->object.get(), &cc.object());
    impl_->dynamics.convexSweepTest(static_cast<const btConvexShape*>(rec->shape.get()), from, to, cb, 0.0f);
    if (!cb.hasHit()) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.point = detail::toGlm(cb.m_hitPointWorld);
    glm::vec3 n = detail::toGlm(cb.m_hitNormalWorld);
    // Turned to face against the motion, so callers can slide along it without checking its side.
    if (glm::dot(n, toCenter - fromCenter) > 0.0f) n = -n;
    const float len = glm::length(n);
    hit.normal = len > 1e-6f ? n / len : glm::vec3(0, 1, 0);
    return true;
}

glm::vec3 PhysicsWorld::controllerPenetration(const CharacterController& cc, glm::vec3 center) {
    impl_->sync();
    detail::ColliderRec* rec = cc.rec_;
    if (!rec || !rec->object) return glm::vec3(0.0f);
    btCollisionObject& obj = *rec->object;
    const btTransform saved = obj.getWorldTransform();
    // The object is borrowed for a trial pose and put back after the test. contactTest computes
    // bounds from this transform, so the broadphase entry can stay as it is.
    obj.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::toBt(center)));
    Penetration cb(&obj, &cc.object());
    impl_->dynamics.contactTest(&obj, cb);
    obj.setWorldTransform(saved);
    return detail::toGlm(cb.push);
}

void PhysicsWorld::placeController(const CharacterController& cc) {
    detail::ColliderRec* rec = cc.rec_;
    if (!rec || !rec->object) return;
    rec->dims = cc.worldShape();
    rec->object->setWorldTransform(detail::shapePose(rec->dims));
    impl_->dynamics.updateSingleAabb(rec->object.get());
    // Marks the move as handled, so the next sync does not process the controller again.
    impl_->seen(*rec);
}

}  // namespace eng
