/*
 * Holds a body's settings and last set velocities in the component and applies them to a Bullet
 * body that the physics world builds on demand. Setting changes are stored and then announced
 * through changed(), while velocity, force and sleep calls fetch the live body with body() and act
 * on it directly. Without a live body, or while kinematic, velocities come from the stored fields
 * and forces are dropped. Float and vector arguments that are not finite are refused before any
 * state changes.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/log/Assert.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

using detail::toBt;
using detail::toGlm;

// rec_ is read again after ensureBuilt() instead of being assumed unchanged. The result is null
// both for a component without a record and for a record without a Bullet body, so each caller has
// to test it.
detail::BodyRec* Rigidbody::body() const {
    if (!rec_) return nullptr;
    ENG_ASSERT(rec_->rb == this, this);
    world().system<PhysicsWorld>().ensureBuilt();
    return rec_ && rec_->body ? rec_ : nullptr;
}

void Rigidbody::changed() {
    if (rec_) world().system<PhysicsWorld>().bodyChanged(*this);
}

void Rigidbody::setMass(float kg) {
    if (!detail::isFinite(kg)) {
        detail::refuseNonFinite(*this, "Rigidbody.setMass");
        return;
    }
    // setMass(0) stores 1e-7, because Bullet takes a mass of exactly zero to mean a static body.
    mass_ = std::max(kg, 1e-7f);
    changed();
}

void Rigidbody::setDrag(float d) {
    if (!detail::isFinite(d)) {
        detail::refuseNonFinite(*this, "Rigidbody.setDrag");
        return;
    }
    // Negative drag would add speed instead of removing it, so -0.5 is stored as 0.
    drag_ = std::max(0.0f, d);
    changed();
}

void Rigidbody::setAngularDrag(float d) {
    if (!detail::isFinite(d)) {
        detail::refuseNonFinite(*this, "Rigidbody.setAngularDrag");
        return;
    }
    angularDrag_ = std::max(0.0f, d);
    changed();
}

void Rigidbody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    changed();
}

void Rigidbody::setKinematic(bool on) {
    if (on == isKinematic_) return;
    // The live velocities are saved while the old flag still says dynamic. Once isKinematic_ is
    // set, velocity() and angularVelocity() answer from these fields, so copying after the switch
    // would leave them stale.
    if (auto* b = body(); b && !isKinematic_) {
        velocity_ = toGlm(b->body->getLinearVelocity());
        angularVelocity_ = toGlm(b->body->getAngularVelocity());
    }
    isKinematic_ = on;
    changed();
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    changed();
}

void Rigidbody::setFreezeRotation(bool on) {
    // Only the FreezeRotation bits are cleared or set; every other constraint bit passes through
    // unchanged.
    int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (on) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    setConstraints(static_cast<RigidbodyConstraints>(bits));
}

glm::vec3 Rigidbody::velocity() const {
    if (auto* b = body(); b && !isKinematic_) return toGlm(b->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (!detail::isFinite(v)) {
        detail::refuseNonFinite(*this, "Rigidbody.setVelocity");
        return;
    }
    velocity_ = v;
    if (auto* b = body(); b && !isKinematic_) {
        // The linear factor blanks out frozen axes: with a factor of (1, 0, 1), a velocity of (2,
        // 3, 4) reaches Bullet as (2, 0, 4). Setting a velocity does not wake a sleeping body,
        // hence the activate call.
        b->body->setLinearVelocity(toBt(v) * b->body->getLinearFactor());
        b->body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (auto* b = body(); b && !isKinematic_) return toGlm(b->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    if (!detail::isFinite(w)) {
        detail::refuseNonFinite(*this, "Rigidbody.setAngularVelocity");
        return;
    }
    angularVelocity_ = w;
    if (auto* b = body(); b && !isKinematic_) {
        b->body->setAngularVelocity(toBt(w) * b->body->getAngularFactor());
        b->body->activate(true);
    }
}

// Adds the spin's share, w x r, with r measured from the centre of mass. A body spinning at (0, 0,
// 2) without linear velocity moves a point 3 m along +x at (0, 6, 0).
glm::vec3 Rigidbody::pointVelocity(glm::vec3 worldPoint) const {
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::applyAt(glm::vec3 force, const glm::vec3* worldPoint, ForceMode mode) {
    auto* b = body();
    if (!b || isKinematic_) return;
    btRigidBody& r = *b->body;
    r.activate(true);
    btVector3 f = toBt(force);
    // Bullet divides forces and impulses by the mass, so the two mass-independent modes multiply
    // by it first: an acceleration of 10 on a 2 kg body goes in as a force of 20.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= std::max(mass_, 1e-7f);
    const bool now = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    if (worldPoint) {
        // Bullet expects the point as a world-axis offset from the centre of mass, not as a world
        // position.
        const btVector3 rel = toBt(*worldPoint) - r.getCenterOfMassPosition();
        if (now)
            r.applyImpulse(f, rel);
        else
            r.applyForce(f, rel);
    } else if (now) {
        r.applyCentralImpulse(f);
    } else {
        r.applyCentralForce(f);
    }
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    if (!detail::isFinite(force)) {
        detail::refuseNonFinite(*this, "Rigidbody.addForce");
        return;
    }
    applyAt(force, nullptr, mode);
}

void Rigidbody::addRelativeForce(glm::vec3 localForce, ForceMode mode) {
    if (!detail::isFinite(localForce)) {
        detail::refuseNonFinite(*this, "Rigidbody.addRelativeForce");
        return;
    }
    // Only the rotation is applied, so the object's scale does not change the strength of the
    // force.
    applyAt(transform().rotation() * localForce, nullptr, mode);
}

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    if (!detail::isFinite(force) || !detail::isFinite(worldPoint)) {
        detail::refuseNonFinite(*this, "Rigidbody.addForceAtPosition");
        return;
    }
    applyAt(force, &worldPoint, mode);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    if (!detail::isFinite(torque)) {
        detail::refuseNonFinite(*this, "Rigidbody.addTorque");
        return;
    }
    auto* b = body();
    if (!b || isKinematic_) return;
    btRigidBody& r = *b->body;
    r.activate(true);
    const btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            r.applyTorque(t);
            break;
        case ForceMode::Impulse:
            r.applyTorqueImpulse(t);
            break;
        // This mode and VelocityChange write the angular velocity directly, which leaves out
        // inertia and needs the angular factor applied by hand. With a fixed step of 0.02 s, a
        // torque of 50 adds 1 rad/s.
        case ForceMode::Acceleration:
            // mass-independent: the angular velocity gained over one step
            r.setAngularVelocity(r.getAngularVelocity() +
                                 t * r.getAngularFactor() * world().time().fixedDeltaTime());
            break;
        case ForceMode::VelocityChange:
            r.setAngularVelocity(r.getAngularVelocity() + t * r.getAngularFactor());
            break;
    }
}

void Rigidbody::addRelativeTorque(glm::vec3 localTorque, ForceMode mode) {
    if (!detail::isFinite(localTorque)) {
        detail::refuseNonFinite(*this, "Rigidbody.addRelativeTorque");
        return;
    }
    addTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::addExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!detail::isFinite(force) || !detail::isFinite(position) || !detail::isFinite(radius) ||
        !detail::isFinite(upwardsModifier)) {
        detail::refuseNonFinite(*this, "Rigidbody.addExplosionForce");
        return;
    }
    auto* b = body();
    if (!b || isKinematic_) return;
    const glm::vec3 com = worldCenterOfMass();
    glm::vec3 nearest = com;
    float distance = std::numeric_limits<float>::max();
    for (detail::ColliderRec* c : b->children) {
        const glm::vec3 p = c->collider->closestPoint(position);
        const float d = glm::length(p - position);
        if (d < distance) {
            distance = d;
            nearest = p;
        }
    }
    // Without colliders the loop leaves distance at the float maximum, which would fail any radius
    // test, so the centre of mass stands in.
    if (b->children.empty()) distance = glm::length(com - position);
    if (radius > 0.0f && distance > radius) return;
    // At radius 10 and distance 2.5 the force is scaled by 0.75.
    const float falloff = radius > 0.0f ? std::clamp(1.0f - distance / radius, 0.0f, 1.0f) : 1.0f;
    // Only the direction uses the lowered origin; distance and fall-off keep the real position.
    // For a blast at the origin, a nearest point of (2, 0, 0) and a modifier of 2, the push points
    // 45 degrees upwards.
    glm::vec3 dir = safeNormalize(nearest - (position - glm::vec3(0.0f, upwardsModifier, 0.0f)));
    // When the nearest point coincides with the lowered origin there is no direction to push in,
    // so the push goes straight up.
    if (dir == glm::vec3(0.0f)) dir = glm::vec3(0.0f, 1.0f, 0.0f);
    applyAt(dir * (force * falloff), &nearest, mode);
}

glm::vec3 Rigidbody::centerOfMass() const {
    if (explicitCenterOfMass_) return centerOfMass_;
    if (auto* b = body()) return b->com;
    return glm::vec3(0.0f);
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
    if (!detail::isFinite(local)) {
        detail::refuseNonFinite(*this, "Rigidbody.setCenterOfMass");
        return;
    }
    explicitCenterOfMass_ = true;
    centerOfMass_ = local;
    changed();
}

void Rigidbody::resetCenterOfMass() {
    // Dropping the flag is enough, since centerOfMass_ is read only while it is set.
    explicitCenterOfMass_ = false;
    changed();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    return transform().position() + transform().rotation() * centerOfMass();
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}
glm::quat Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::movePosition(glm::vec3 p) {
    if (!detail::isFinite(p)) {
        detail::refuseNonFinite(*this, "Rigidbody.movePosition");
        return;
    }
    transform().setPosition(p);
}
void Rigidbody::moveRotation(glm::quat q) {
    if (!detail::isFinite(q)) {
        detail::refuseNonFinite(*this, "Rigidbody.moveRotation");
        return;
    }
    transform().setRotation(q);
}

bool Rigidbody::isSleeping() const {
    auto* b = body();
    // A kinematic body, or one without a live Bullet body, reports as not sleeping.
    return b && !isKinematic_ && !b->body->isActive();
}

void Rigidbody::wakeUp() {
    if (auto* b = body()) b->body->activate(true);
}

void Rigidbody::sleep() {
    if (auto* b = body(); b && !isKinematic_) {
        // The velocities are cleared first so that the body has no old motion to resume when it
        // wakes.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::onEnable() {
    world().system<PhysicsWorld>().addBody(*this);
}

void Rigidbody::onDisable() {
    // onDestroy() comes through here as well, so a component without a record must be accepted as
    // having nothing to remove.
    if (!rec_) return;
    if (auto* p = world().findSystem<PhysicsWorld>()) p->removeBody(*this);
}

void Rigidbody::onDestroy() {
    onDisable();
}

}  // namespace eng
