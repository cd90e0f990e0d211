#pragma once
// Value types shared by the physics queries: rays, hits, layer masks, trigger handling.
#include <glm/glm.hpp>

namespace eng {

class Collider;
class Rigidbody;
class Object;

// A ray from origin along direction (need not be unit length; queries normalise it).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 point(float distance) const;
};

// One hit of a ray or sweep. The collider stays valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Rigidbody* rigidbody() const;  // the body the collider moves with, or nullptr
    Object* object() const;        // the collider's object
};

// Layers are 0..31; a mask has bit (1 << layer) set for each layer it includes.
constexpr int kLayerCount = 32;
constexpr int kIgnoreRaycastLayer = 2;  // left out of rays by default
constexpr int kAllLayers = ~0;
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
constexpr float kInfinity = 1e30f;  // "no limit" for query distances

// Whether a query reports trigger colliders. UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

// How Rigidbody::addForce applies a vector.
enum class ForceMode {
    Force,          // mass-dependent, over the next step (N)
    Acceleration,   // mass-independent, over the next step (m/s^2)
    Impulse,        // mass-dependent, at once (N s)
    VelocityChange  // mass-independent, at once (m/s)
};

// Per-axis freezes of a body's world position and rotation.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Which sides of a character controller touched something during its last move.
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

// World-space axis-aligned box.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool contains(glm::vec3 p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

}  // namespace eng
