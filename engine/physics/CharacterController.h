#pragma once
// A capsule that moves only when told to: move(delta) sweeps it through the world, stopping at
// solid colliders and sliding along them, climbing steps up to stepOffset and slopes up to
// slopeLimit. Triggers are passed through (and raise trigger events at the next step). The
// capsule stays upright whatever the rotation. Setting the transform by code teleports it.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace eng {

class CharacterController : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }  // full height including caps
    void setHeight(float h);
    float slopeLimit() const { return slopeLimit_; }  // degrees
    void setSlopeLimit(float deg) { slopeLimit_ = deg; }
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float m) { stepOffset_ = m; }
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float m) { skinWidth_ = m; }
    float minMoveDistance() const { return minMoveDistance_; }
    void setMinMoveDistance(float m) { minMoveDistance_ = m; }

    // Moves by a world displacement; returns the sides that touched something.
    int move(glm::vec3 delta);
    // Moves at a speed (m/s) over this frame's scaled delta, with gravity; true when grounded.
    bool simpleMove(glm::vec3 speed);
    // Leaves the ground at upSpeed (m/s); the following simpleMove calls carry it up and back down.
    void jump(float upSpeed);
    // Whether the last move touched ground below.
    bool isGrounded() const { return (flags_ & CollisionBelow) != 0; }
    int collisionFlags() const { return flags_; }
    // The displacement of the last move over the frame's scaled delta.
    glm::vec3 velocity() const { return velocity_; }

    ColliderShape worldShape() const override;

private:
    friend void registerPhysicsClasses(Registry&);
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    int flags_ = CollisionNone;
    glm::vec3 velocity_{0.0f};
    float fallSpeed_ = 0.0f;  // simpleMove's gravity
};

}  // namespace eng
