/*
 * Moves a capsule by sweeping it through the physics world. move pushes it out of overlaps, runs
 * up, across and down passes that share one working position and flags_, then writes the transform
 * once and derives velocity_. simpleMove turns a speed plus the stored fallSpeed_ into one move,
 * and jump seeds that speed. flags_ lasts between calls: the contacts of the previous move decide
 * whether the next may climb a step and how gravity adds up.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kTiny = 1e-6f;
constexpr float kDegToRad = 3.14159265f / 180.0f;

enum class Pass { Up, Across, Down };

}  // namespace

void CharacterController::setRadius(float r) {
    if (!detail::isFinite(r)) {
        detail::refuseNonFinite(*this, "CharacterController.setRadius");
        return;
    }
    radius_ = r;
    shapeChanged();
}

void CharacterController::setHeight(float h) {
    if (!detail::isFinite(h)) {
        detail::refuseNonFinite(*this, "CharacterController.setHeight");
        return;
    }
    height_ = h;
    shapeChanged();
}

ColliderShape CharacterController::worldShape() const {
    const Transform& t = transform();
    const glm::vec3 sc = glm::abs(t.lossyScale());
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = t.transformPoint(center_);
    s.axis = 1;
    // rotation keeps its identity default, so the capsule's axis is world Y and only the x and z
    // scales widen it.
    s.radius = std::abs(radius_) * std::max(sc.x, sc.z);
    s.halfHeight = std::max(0.0f, std::abs(height_) * sc.y * 0.5f - s.radius);
    return s;
}

int CharacterController::move(glm::vec3 delta) {
    if (!inPhysicsWorld() || !isActiveAndEnabled()) return CollisionNone;
    if (!detail::isFinite(delta) || !detail::isFinite(worldShape().center)) {
        detail::refuseNonFinite(*this, "CharacterController.move");
        // A refused move leaves the flags of the previous one in place, so the grounded state
        // survives it.
        return flags_;
    }
    PhysicsWorld& physics = world().system<PhysicsWorld>();
    // Has to be read before flags_ is cleared below; it decides whether this move may climb steps.
    const bool wasGrounded = isGrounded();
    const float skin = std::max(skinWidth_, 1e-4f);
    // Compared with a contact normal's y: a 45 degree limit gives 0.707, so a 30 degree slope
    // (0.866) is walkable and a 60 degree one (0.5) acts as a wall.
    const float cosSlope = std::cos(std::clamp(slopeLimit_, 0.0f, 90.0f) * kDegToRad);
    const glm::vec3 start = worldShape().center;
    glm::vec3 pos = start;
    flags_ = CollisionNone;

    // out of anything it was placed inside
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 push = physics.controllerPenetration(*this, pos);
        if (glm::length(push) < 1e-4f) break;
        // Goes half a skin beyond the push, so it does not end exactly touching. One push may lead
        // into another collider, hence up to four rounds.
        pos += push + safeNormalize(push) * (skin * 0.5f);
    }

    // Moves pos by disp, stopping skin short of solids and sliding along them; returns the distance
    // covered along the first direction. `landed` gets the normal of a down pass's contact.
    glm::vec3 landed(0.0f);
    auto slide = [&](glm::vec3 disp, Pass pass) {
        float covered = 0.0f;
        const glm::vec3 firstDir = safeNormalize(disp);
        // The capsule rests about a skin above the ground, so a down pass looks two skins ahead to
        // find the floor it stands on.
        const float extra = pass == Pass::Down ? 2.0f * skin : skin;
        for (int i = 0; i < 4; ++i) {
            const float len = glm::length(disp);
            // The first round of a down pass runs even with no distance to cover, because it is
            // also the ground check.
            if (len < kTiny && !(pass == Pass::Down && i == 0)) break;
            const glm::vec3 dir = len > kTiny ? disp / len : glm::vec3(0, -1, 0);
            PhysicsWorld::SweepHit hit;
            if (!physics.sweepController(*this, pos, pos + dir * (len + extra), hit)) {
                pos += disp;
                covered += glm::dot(disp, firstDir);
                break;
            }
            // The sweep is longer than the move, so the hit is turned back into a distance and the
            // skin taken off: len 1, skin 0.08 and fraction 0.5 give 0.54 - 0.08 = 0.46. The upper
            // bound keeps the look-ahead from adding to the move.
            const float travel = std::min(len, std::max(0.0f, hit.fraction * (len + extra) - skin));
            pos += dir * travel;
            covered += glm::dot(dir * travel, firstDir);
            glm::vec3 n = hit.normal;
            if (pass == Pass::Down) {
                if (n.y > 0.0f) flags_ |= CollisionBelow;
                landed = n;
            } else if (pass == Pass::Up) {
                flags_ |= CollisionAbove;
            } else if (n.y >= cosSlope) {
                flags_ |= CollisionBelow;
            } else if (n.y < -0.5f) {
                flags_ |= CollisionAbove;
            } else {
                flags_ |= CollisionSides;
            }
            if (pass != Pass::Across) break;  // vertical passes stop at the first contact
            glm::vec3 rest = dir * (len - travel);
            if (n.y < cosSlope) {
                // too steep to walk on: a wall, which blocks only horizontally
                n.y = 0.0f;
                n = safeNormalize(n);
                if (n == glm::vec3(0.0f)) break;
            }
            // Drops the part of the remaining move that points into the surface; the next round
            // sweeps what is left along it.
            rest -= n * glm::dot(rest, n);
            disp = rest;
        }
        return covered;
    };

    const glm::vec3 across(delta.x, 0.0f, delta.z);
    const bool walking = glm::length(across) > kTiny;
    const float rise = std::max(delta.y, 0.0f), fall = std::max(-delta.y, 0.0f);
    // up (rising, plus the step offset when walking on ground), across, then down again
    auto attempt = [&](float stepUp) {
        float climbed = 0.0f;
        if (rise + stepUp > 0.0f) {
            const int before = flags_;
            const float up = slide(glm::vec3(0.0f, rise + stepUp, 0.0f), Pass::Up);
            // The height gained beyond the requested rise, which the down pass takes back: rise
            // 0.1 and step 0.3 stopped at 0.25 give 0.15.
            climbed = std::max(0.0f, up - rise);
            if (up + kTiny >= rise)
                flags_ = before | (flags_ & ~CollisionAbove);  // only the step was cut short
        }
        if (walking) slide(across, Pass::Across);
        // Cleared for each attempt, so the steep-ground test below sees this attempt's contact and
        // not an earlier one.
        landed = glm::vec3(0.0f);
        // rising with no step to come down from, it is off the ground
        if (climbed + fall > 0.0f || rise <= 0.0f)
            slide(glm::vec3(0.0f, -(climbed + fall), 0.0f), Pass::Down);
    };
    if (glm::length(delta) >= minMoveDistance_) {
        // No step in the air or when moving straight up or down; otherwise a jump would gain the
        // step height on top.
        const float stepUp = walking && wasGrounded ? std::max(stepOffset_, 0.0f) : 0.0f;
        const glm::vec3 from = pos;
        attempt(stepUp);
        // a step that ends on ground too steep to stand on does not count: walk without it
        if (stepUp > 0.0f && landed != glm::vec3(0.0f) && landed.y < cosSlope && pos.y > from.y + kTiny) {
            // Position and flags both go back, or contacts of the abandoned step would be
            // reported.
            pos = from;
            flags_ = CollisionNone;
            attempt(0.0f);
        }
    } else {
        slide(glm::vec3(0.0f), Pass::Down);  // stays put; only looks for the ground
    }

    // Measured from the position before the overlap push, so the push counts in both the transform
    // change and velocity_.
    const glm::vec3 moved = pos - start;
    if (glm::length(moved) > 0.0f) transform().setPosition(transform().position() + moved);
    physics.placeController(*this);
    const float dt = world().time().deltaTime();
    velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    return flags_;
}

bool CharacterController::simpleMove(glm::vec3 speed) {
    if (!detail::isFinite(speed)) {
        detail::refuseNonFinite(*this, "CharacterController.simpleMove");
        return isGrounded();
    }
    const float dt = world().time().deltaTime();
    const glm::vec3 g = world().system<PhysicsWorld>().gravity();
    // On the ground the speed restarts at one frame's gravity instead of building up, and the
    // small downward move keeps finding the floor. With gravity -10 and dt 0.02 it stays at -0.2
    // while grounded, then goes to -0.4, -0.6 in the air.
    fallSpeed_ = isGrounded() ? g.y * dt : fallSpeed_ + g.y * dt;
    if ((flags_ & CollisionAbove) != 0) fallSpeed_ = std::min(fallSpeed_, 0.0f);  // a ceiling ends the rise
    move(glm::vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return isGrounded();
}

void CharacterController::jump(float upSpeed) {
    if (!std::isfinite(upSpeed)) {
        detail::refuseNonFinite(*this, "CharacterController.jump");
        return;
    }
    fallSpeed_ = upSpeed;
    // Without this the next simpleMove would still count as grounded and overwrite upSpeed with
    // gravity.
    flags_ &= ~CollisionBelow;
}

}  // namespace eng
