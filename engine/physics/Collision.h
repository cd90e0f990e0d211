#pragma once
// What a collision callback receives. Pointers are valid for the duration of the callback.
#include <glm/glm.hpp>
#include <vector>

namespace eng {

class Collider;
class Rigidbody;
class Object;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};   // from the other collider toward this one
    float separation = 0.0f;  // negative when penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Seen from the receiving side: `collider` is the other collider.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or nullptr
    Object* object = nullptr;        // the other collider's object
    Collider* thisCollider = nullptr;
    glm::vec3 relativeVelocity{0.0f};    // other's velocity minus this one's, before the step
    glm::vec3 impulse{0.0f};             // total impulse applied to resolve the contact
    std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace eng
