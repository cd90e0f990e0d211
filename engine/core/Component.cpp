/*
 * Forwards a component's calls to its object, its world and the world's scheduler, which hold the
 * actual state of routines and delayed calls. What is decided here is frame hook membership:
 * explicit choices are recorded bit by bit and later merged with the hooks the class overrides.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    world().setComponentEnabled(*this, enabled);
}

// Out of line, so that the frame's passes call the hooks straight through the table.
void Component::fixedUpdate() {}
void Component::update() {}
void Component::lateUpdate() {}

void Component::setFrameHook(FrameHook hook, bool on) {
    const uint8_t bit = static_cast<uint8_t>(hook);
    chosenHooks_ |= bit;
    hooks_ = on ? (hooks_ | bit) : (hooks_ & ~bit);
    // In a constructor there is no object yet, so only the bits are stored.
    if (object_) world().refreshFrameHooks(*this);
}

// Explicit choices win over the class's hooks. With Update and LateUpdate overridden (6) and
// Update switched off in the constructor (chosen 2), the result is (6 & ~2) | 0 = 4, LateUpdate
// alone. The merge also drops kHooksUnset, so a second call changes nothing.
void Component::applyClassHooks(uint8_t classHooks) {
    if (!(hooks_ & kHooksUnset)) return;
    hooks_ = (classHooks & ~chosenHooks_) | (hooks_ & chosenHooks_);
}

bool Component::isActiveAndEnabled() const {
    return alive_ && enabled_ && object_->activeInHierarchy();
}

std::string Component::className() const {
    // Without registry information the name is typeid's, whose spelling depends on the toolchain.
    if (classInfo_) return classInfo_->name;
    return typeid(*this).name();
}

RoutineId Component::startRoutine(Routine routine) {
    return world().scheduler().start(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    world().scheduler().stop(id);
}
void Component::stopAllRoutines() {
    world().scheduler().stopAll(*this);
}

void Component::invoke(std::string_view method, float seconds) {
    world().scheduler().invoke(*this, method, seconds, 0);
}
void Component::invokeRepeating(std::string_view method, float seconds, float rate) {
    world().scheduler().invoke(*this, method, seconds, rate);
}
void Component::cancelInvoke(std::string_view method) {
    world().scheduler().cancel(*this, method);
}
void Component::cancelInvoke() {
    world().scheduler().cancelAll(*this);
}
bool Component::isInvoking(std::string_view method) const {
    return world().scheduler().isInvoking(*this, method);
}
bool Component::isInvoking() const {
    return world().scheduler().isInvoking(*this);
}

void Component::missing(std::string_view field) const {
    throw MissingReference(className() + ": " + std::string(field) + " is not assigned");
}

}  // namespace eng
