/*
 * Keeps clamped inputs and, on each fixed step, splits the body's velocity into forward, sideways
 * and vertical parts, changes the first two and writes the sum back. Steering then sets the yaw
 * rate from the new forward speed. Enabling and disabling go through park(), which switches the
 * Rigidbody between dynamic and kinematic, and the step does nothing while it is kinematic.
 */
#include "engine/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
// NaN and infinity become 0; std::clamp would let NaN through, and it would end up in the body's
// velocity.
float clampInput(float v, float lo) {
    return std::isfinite(v) ? std::clamp(v, lo, 1.0f) : 0.0f;
}
}  // namespace

void CarController::setThrottle(float v) {
    throttle_ = clampInput(v, -1.0f);
}
void CarController::setSteering(float v) {
    steering_ = clampInput(v, -1.0f);
}
void CarController::setBrake(float v) {
    brake_ = clampInput(v, 0.0f);
}

float CarController::throttle() const {
    float stick = useJoystick ? world().system<TouchInput>().joystick(joystickName).y : 0.0f;
    // Clamped again after adding: 0.8 from code and 0.5 from the stick give 1.
    return clampInput(throttle_ + stick, -1.0f);
}

float CarController::steering() const {
    float stick = useJoystick ? world().system<TouchInput>().joystick(joystickName).x : 0.0f;
    return clampInput(steering_ + stick, -1.0f);
}

Rigidbody* CarController::body() const {
    return object().get<Rigidbody>();
}

namespace {
// The height is dropped before normalizing, so pitch does not shorten the direction.
glm::vec3 flatForward(const Transform& t) {
    glm::vec3 f = t.forward();
    return safeNormalize(glm::vec3(f.x, 0.0f, f.z));
}
}  // namespace

float CarController::forwardSpeed() const {
    Rigidbody* rb = body();
    return rb ? glm::dot(rb->velocity(), flatForward(transform())) : 0.0f;
}

std::vector<AudioSource*> CarController::audioSources() const {
    return object().getAllInChildren<AudioSource>(true);
}

void CarController::setSoundsMuted(bool muted) {
    for (AudioSource* s : audioSources())
        s->mute = muted;
}

void CarController::park(bool parked) {
    if (Rigidbody* rb = body()) rb->setKinematic(parked);
}

void CarController::awake() {
    if (!enabled()) park(true);
}

void CarController::onEnable() {
    park(false);
}

void CarController::onDisable() {
    if (alive()) park(true);
}

void CarController::fixedUpdate() {
    Rigidbody* rb = body();
    if (!rb || rb->isKinematic()) return;
    const float dt = world().time().fixedDeltaTime();
    const glm::vec3 fwd = flatForward(transform());
    if (fwd == glm::vec3(0.0f)) return;  // standing on its nose
    const glm::vec3 up(0, 1, 0);

    glm::vec3 v = rb->velocity();
    float vf = glm::dot(v, fwd);
    // What is left after the forward and vertical parts. The vertical part is added back
    // unchanged, so falling and jumping are not affected.
    glm::vec3 side = v - fwd * vf - up * v.y;

    // throttle, up to the speed limits
    const float t = throttle();
    if ((t > 0.0f && vf < maxSpeed) || (t < 0.0f && vf > -maxReverseSpeed)) vf += t * acceleration * dt;
    // This also cuts speed gained from outside: a car pushed to 30 with maxSpeed 20 is back at 20
    // in one step. The std::max calls keep the lower bound from passing the upper one.
    vf = std::clamp(vf, -std::max(0.0f, maxReverseSpeed), std::max(0.0f, maxSpeed));
    // brake
    if (brake_ > 0.0f) {
        float slow = brake_ * brakeDeceleration * dt;
        // Stops at exactly 0 instead of swinging into reverse: full brake at 15 with a 0.02 s step
        // takes 0.3 m/s, so 0.2 becomes 0.
        vf = std::abs(vf) <= slow ? 0.0f : vf - std::copysign(slow, vf);
    }
    // grip
    side *= 1.0f - std::clamp(grip * dt, 0.0f, 1.0f);
    rb->setVelocity(fwd * vf + side + up * v.y);

    // steering: yaw rate grows with speed
    float yawDeg = std::clamp(steering() * turnRate * vf, -maxTurnRate, maxTurnRate);
    glm::vec3 w = rb->angularVelocity();
    // Only yaw is replaced; pitch and roll stay with the physics. Steering 0.5 at turnRate 6 and
    // 10 m/s gives 30 degrees per second.
    rb->setAngularVelocity({w.x, glm::radians(yawDeg), w.z});
}

}  // namespace eng
